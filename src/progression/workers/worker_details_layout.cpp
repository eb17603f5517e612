/*
 * Builds the fixed widget tree of the worker popup and returns references to the parts that change
 * with the worker or take a tap. Texts and card picture start empty, and the popup fills them when
 * it shows a worker. Portrait, names and cards share one well at the top of the frame's body, and
 * the description, the bonus rows and the upgrade button follow it.
 */
#include "progression/workers/worker_details_layout.hpp"

#include "engine/animation/particles.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/widgets/popup_frame.hpp"

namespace lw {
namespace {

StatRow& AddBonus(Node& body, const std::string& prefix, Tone tone, std::string_view icon, std::string_view text) {
    auto& row = body.Add<StatRow>({}, prefix, tone, icon, text);
    // The labels' names derive from the prefix: "spawnChance" gives "spawnChanceTotalText" and
    // "spawnChanceIncreaseText".
    row.value.name = prefix + "TotalText";
    row.gain.name = prefix + "IncreaseText";
    return row;
}

// The left pivot makes x the text's left edge, 40 short of the well's middle, so the lines align
// whatever their length. The height follows the font size.
Label& AddBesidePortrait(Node& well, const std::string& name, float y, const TextStyle& style) {
    return well.Add<Label>({.name = name,
                            .at = {-40, y},
                            .size = {476, style.size * 1.3F},
                            .anchor = Anchors::Center,
                            .pivot = Pivots::Left},
                           "", style.Aligned(Align::Left));
}

}  // namespace

WorkerDetailsLayout BuildWorkerDetailsLayout(Node& root, const AssetsProvider& art) {
    PopupFrame& frame = AddPopupFrame(root, "");
    frame.title.name = "workerName";
    auto& well = frame.body.Add<Image>({.size = {Theme::ContentWidth, 410}}, "ui/well");
    auto& portrait = well.Add<Showcase>({.at = {208, 0}, .size = {368, 368}, .anchor = Anchors::Left}, "", Tone::Teal);
    portrait.picture.size = {-30, -30};
    // Braced initialisers run from top to bottom, so this order is also the order in which the
    // children join the body. It has to match the order of the struct's fields.
    return {
        .workerName = frame.title,
        .closeButton = frame.AddCloseButton(),
        .portrait = portrait,
        .workerTypeText = AddBesidePortrait(well, "workerTypeText", -122, Theme::Heading),
        .workerLevel = AddBesidePortrait(well, "workerLevel", -14, Theme::Hero.Colored(Theme::Ink)),
        .cardsBar = well.Add<CardsBar>({.at = {226, 114}, .anchor = Anchors::Center}, Vec2{410, 76}, "cardsProgress"),
        .cardsImage = well.Add<Image>({.at = {10, 112}, .anchor = Anchors::Center}),
        .description = AddParagraph(frame.body, "description", ""),
        .bonusProfit = AddBonus(frame.body, "bonusProfit", Tone::Gold, art.CashIcon(), "Bonus profit"),
        .rocketBuildingProgress =
            AddBonus(frame.body, "rocketBuildingProgress", Tone::Blue, "quests/build-rocket", "Rocket building"),
        .spawnChance = AddBonus(frame.body, "spawnChance", Tone::Purple, art.Sprite("icons/worker"), "Spawn chance"),
        .upgradeButton =
            frame.body.Add<BuyButton>({.name = "upgradeButton"}, "Upgrade", art.CashIcon(), "upgradeCostText"),
        .confetti = portrait.Add<Particles>({.anchor = Anchors::Center}, "confetti"),
    };
}

}  // namespace lw
