#pragma once

#include "core/state/enums.hpp"
#include "shell/widgets/progress_bar_helper.hpp"

namespace lw {

struct WorkerSlotData;

// These take the rarity of a worker, Common to Legendary.
Tone ToneOf(RarityType rarity);
Color ColorOf(RarityType rarity);
/// The picture of a worker's cards.
std::string CardSprite(RarityType rarity);

/// The letters are ink or white, whichever stands out from the outline.
void ShowLevel(Label& label, const WorkerSlotData& worker, Color outline);

/// A worker's cards against those that the next level takes, or "MAX" at the top level.
class CardsBar : public ProgressBarHelper {
public:
    CardsBar(Stage& stage, Vec2 extent, const std::string& labelName);

    void Show(const WorkerSlotData& worker);
    /// For a count that is still running up. The colour is that of the real count all along.
    void Show(const WorkerSlotData& worker, float cards);

private:
    Label* label_;
};

}  // namespace lw
