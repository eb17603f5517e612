/*
 * Builds an upgrade popup's nodes, hands back references to the parts that change, and later plays
 * the celebration on them. BuildUpgradeLayout puts the summary, the stats, the multipliers and the
 * actions into the frame's body, each made by its own helper. The layout owns none of these nodes,
 * so it is usable only as long as the tree under the root stands. Texts that depend on the level
 * start empty, and the popup has to fill them in.
 */
#include "screens/upgrades/upgrade_layout.hpp"

#include <fmt/core.h>

#include "engine/animation/animator.hpp"
#include "engine/animation/particles.hpp"
#include "engine/animation/rig.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/widgets/ads_button_helper.hpp"
#include "shell/widgets/custom_toggle.hpp"
#include "shell/widgets/moving_pictures.hpp"
#include "shell/widgets/onlookers.hpp"
#include "shell/widgets/popup_frame.hpp"
#include "shell/widgets/progress_bar_helper.hpp"

namespace lw {
namespace {

constexpr float TitleWidth = 540;

constexpr Vec2 ActionSize{680, 236};

// Places a node by its left edge, measured from the parent's top left corner. The caption Level
// starts at 332 and is 240 wide, so it ends at 572, 12 short of the level number at 584.
Place Beside(std::string name, Vec2 at, Vec2 size) {
    return {.name = std::move(name), .at = at, .size = size, .anchor = Anchors::TopLeft, .pivot = Pivots::Left};
}

// Returns the employee and not the backdrop, because the celebration animates the employee alone.
Node& AddPortrait(Node& well, std::string_view employeeIcon) {
    auto& back = well.Add<Image>({.at = {160, 0}, .anchor = Anchors::Left}, "ui/portrait-back");
    AddMoving(back, {.size = {256, 256}}, "fx/rays", "turn");
    back.Add<Image>({.at = {-4, 116}}, "fx/shadow");
    return back.Add<Image>({.name = "employeeIcon", .at = {0, 2}}, employeeIcon);
}

UpgradeLayout::Summary AddSummary(Node& body, std::string_view employeeIcon) {
    auto& well = body.Add<Image>({.size = {Theme::ContentWidth, 330}}, "ui/well");
    well.Add<Label>(Beside({}, {332, 80}, {240, 110}), "Level", Theme::Hero.Aligned(Align::Left));
    auto& bar = well.Add<ProgressBarHelper>(Beside("progressBar", {328, 253}, {540, 66}), Tone::Gold);
    return {
        .employeeIcon = AddPortrait(well, employeeIcon),
        .levelText = well.Add<Label>(Beside("levelText", {584, 80}, {324, 110}), "", Theme::Hero.Aligned(Align::Left)),
        .nextMilestoneText = well.Add<Label>(Beside("nextMilestoneText", {334, 178}, {560, 52}), "",
                                             Theme::Value.Sized(38).Aligned(Align::Left)),
        .progressBar = bar,
        .progressText = bar.AddLabel("progressText"),
        .star = bar.Add<Image>({.at = {-2, -4}, .anchor = Anchors::Right, .scale = 1.1F}, "icons/star"),
        .sparks = well.Add<Particles>({.at = {650, 80}, .anchor = Anchors::TopLeft}, "level-up"),
        .levelsGainedText =
            well.Add<Label>({.name = "levelsGainedText", .at = {820, 84}, .anchor = Anchors::TopLeft, .visible = false},
                            "", Theme::Title.Colored(Theme::LightGreen)),
    };
}

StatRow* AddStat(Node& body, const UpgradeLook::Stat& stat, Tone tone, const AssetsProvider& art) {
    auto& row = body.Add<StatRow>({}, stat.name, tone, art.Sprite(stat.icon), stat.caption);
    // Only the gain's name has to be set here, so a stat called aps gets apsDeltaText.
    row.gain.name = stat.name + "DeltaText";
    return &row;
}

std::array<StatRow*, 3> AddStats(Node& body, const std::array<UpgradeLook::Stat, 3>& stats, const AssetsProvider& art) {
    auto& rows = body.Add<Column>({}, 16);
    // Braces are evaluated from left to right, so the rows are added in the order of the stats,
    // which FiguresFor must follow as well.
    return {AddStat(rows, stats[0], Tone::Gold, art), AddStat(rows, stats[1], Tone::Purple, art),
            AddStat(rows, stats[2], Tone::Blue, art)};
}

auto AddMultipliers(Node& body) {
    auto& well = body.Add<Image>({.size = {Theme::ContentWidth, 152}}, "ui/well");
    auto& row = well.Add<Row>({.at = {0, 4}, .anchor = Anchors::Center}, 8);
    const auto add = [&row](const char* name, const char* text) {
        return &AddChoice(row, {.name = name, .size = {218, 120}}, text);
    };
    // The order must be that of UpgradeMultiplier, because the popup casts a button's index to the
    // enum.
    return std::array{add("buttonX1", "x1"), add("buttonX10", "x10"), add("buttonX50", "x50"), add("buttonMax", "MAX")};
}

Node& AddSticker(Node& parent, const std::string& name, std::string_view sprite, std::string_view text) {
    auto& sticker =
        parent.Add<Image>({.name = name, .at = {-8, 34}, .anchor = Anchors::TopRight, .rotation = 12}, sprite);
    sticker.Add<Label>({.size = {128, 70}}, text, Theme::Heading.Sized(46));
    sticker.GetAnimator().Play("wiggle");
    return sticker;
}

Node& AddReminder(Node& panel) {
    auto& reminder = panel.Add({.name = "upgradeReminder", .at = {24, 0}, .anchor = Anchors::Left, .rotation = -90});
    AddMoving(reminder, {.scale = 0.85F}, "tutorial/arrow", "bob");
    // Hidden until LineUpgradePopup::Show finds a line with a reminder; a purchase hides it again.
    reminder.visible = false;
    return reminder;
}

UpgradeLayout::Actions AddActions(Node& body, std::string_view cashIcon) {
    auto& panel = body.Add({.name = "actionPanel", .size = ActionSize});
    // The three buttons share one panel, and ShowActions leaves one of them visible at a time.
    auto& upgradeButton = panel.Add<BuyButton>({.name = "upgradeButton"}, "", cashIcon, "upgradeCostText");
    upgradeButton.label.name = "upgradeButtonText";
    auto& adsButton = panel.Add<AdButton>({.name = "adsButton", .size = ActionSize}, "");
    adsButton.label.name = "adsButtonText";
    adsButton.Add<Image>({.at = {0, 16}, .size = {190, 64}, .anchor = Anchors::Top}, "ui/tag")
        .Add<Label>({.at = {0, -2}}, "Free", Theme::Tag);
    auto& waitButton =
        panel.Add<BuyButton>({.name = "waitForAdsButton"}, "Free Upgrade in", "icons/clock", "waitForAdsButtonText");
    // This button only displays the time left, in the place where a price would stand.
    waitButton.interactable = false;
    // The sale sticker's text is fixed here and not derived from the price, so a change of the
    // discount has to be made in both places.
    return {panel,
            upgradeButton,
            adsButton,
            waitButton,
            AddSticker(panel, "sale", "ui/starburst", "-75%"),
            AddReminder(panel)};
}

UpgradeLayout::Fanfare AddFanfare(Node& foreground) {
    auto& confetti = foreground.Add<Particles>({.at = {0, 400}, .scale = 1.6F}, "confetti");
    auto& banner = foreground.Add<Ribbon>({.at = {0, 86}, .visible = false}, "Boost Reached!", Tone::Gold);
    return {confetti, banner};
}

// Shows the node first, because the gain text and the banner are built hidden.
void Flash(Node& node, std::string_view clip) {
    node.visible = true;
    node.GetAnimator().Play(clip);
}

}  // namespace

// Expects the texts to hold the new level already, since it makes them pop. It can be const
// because it changes the nodes behind the references and not the layout itself.
void UpgradeLayout::Celebrate(int levels, bool isMilestone) const {
    summary.levelsGainedText.SetText(fmt::format("+{}", levels));
    Flash(summary.levelsGainedText, "gain-rise");
    summary.levelText.GetAnimator().Play("pop");
    summary.employeeIcon.GetAnimator().Play("trot");
    summary.sparks.Play();
    for (StatRow* row : stats) row->value.GetAnimator().Play("pop");
    Cheer(onlookers, isMilestone ? 3 : 1);
    if (!isMilestone) return;
    summary.star.GetAnimator().Play("star-spin");
    fanfare.confetti.Play();
    Flash(fanfare.banner, "banner-flash");
}

UpgradeLayout BuildUpgradeLayout(Node& root, const UpgradeLook& look, const AssetsProvider& art) {
    PopupFrame& frame = AddPopupFrame(root, look.title);
    // The lesson's arrow stands between the title and the close button.
    frame.title.size.x = TitleWidth;
    // The initializers run in the order of the struct's fields, which is therefore also the order
    // in which the blocks enter the body, from the summary to the actions.
    return {
        .title = frame.title,
        .cancelButton = frame.AddCloseButton("cancelButton"),
        .onlookers = AddOnlookers(frame, art.Location()),
        .summary = AddSummary(frame.body, look.employeeIcon),
        .stats = AddStats(frame.body, look.stats, art),
        .multipliers = AddMultipliers(frame.body),
        // The braces run in order, so this is the well that the multipliers were just put in.
        .multiplierWell = *frame.body.Children().back(),
        .actions = AddActions(frame.body, art.CashIcon()),
        .fanfare = AddFanfare(frame.AddForeground()),
    };
}

}  // namespace lw
