/*
 * Gives a worker's rarity, level and cards one common look, shared by the slots of the list and
 * the details popup.
 */
#include "progression/workers/worker_widgets.hpp"

#include <array>

#include <fmt/core.h>

#include "core/state/progress_records.hpp"
#include "core/workers/worker_levels.hpp"
#include "engine/base/saturate.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/assets/color_helper.hpp"

namespace lw {

Tone ToneOf(RarityType rarity) {
    // The order follows IndexOf: index 0 gives Teal and index 3 Orange. A rarity beyond these four
    // would make at() throw, so a new one needs a tone here.
    return std::array{Tone::Teal, Tone::Blue, Tone::Purple, Tone::Orange}.at(IndexOf(rarity));
}

Color ColorOf(RarityType rarity) {
    return GlobalConstant::RarityColor.at(IndexOf(rarity));
}

std::string CardSprite(RarityType rarity) {
    return AssetsProvider::InRarity("icons/cards", rarity);
}

void ShowLevel(Label& label, const WorkerSlotData& worker, Color outline) {
    label.SetText(fmt::format("Level {}", worker.level.Get()));
    // Ink for every rarity: white would vanish into the light outlines of the common and legendary colours.
    label.SetStyle(label.Style().Outlined(outline).Colored(Theme::Ink));
}

CardsBar::CardsBar(Stage& stage, Vec2 extent, const std::string& labelName) : ProgressBarHelper(stage, Tone::Green) {
    size = extent;
    FillImage().SetSprite("ui/bar-fill-white");
    label_ = &AddLabel(labelName);
}

void CardsBar::Show(const WorkerSlotData& worker) {
    Show(worker, static_cast<float>(worker.currentCardsAmount.Get()));
}

void CardsBar::Show(const WorkerSlotData& worker, float cards) {
    const bool isMax = IsAtMaxLevel(worker);
    // The top level counts as full whatever cards are left over.
    const bool isFull = isMax || HasCardsForNextLevel(worker);
    FillImage().tint = isFull ? GlobalConstant::RarityColor.back() : ColorOf(worker.type);
    const int count = Saturate(cards);
    label_->SetText(isMax ? "MAX" : fmt::format("{}/{}", count, worker.maxCardsAmount));
    // With 7 cards of 20 the text is "7/20" and the bar stands at 0.35. At the top level the bar
    // is simply full and maxCardsAmount is not used, neither as text nor as divisor.
    Progress(isMax ? 1 : cards / static_cast<float>(worker.maxCardsAmount));
}

}  // namespace lw
