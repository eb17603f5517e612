/*
 * Builds the bar at the bottom of the main screen and gives its buttons their raised and resting
 * looks. Six buttons share five columns, as Build and Boost stand in the same one and take turns.
 * Badges, the lock and the bar itself are placed here, and the presenter later switches them
 * through the returned references. A button's look hangs on one number from 0 to 1, which
 * SetActive animates and Rise turns into sizes.
 */
#include "screens/tabs/bottom_panel_layout.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/tween.hpp"
#include "engine/scene/stage.hpp"
#include "shell/assets/assets_provider.hpp"

namespace lw {
namespace {

// Buttons are 212 wide, so neighbours are 11 apart. Columns run from -2 to 2, which puts the outer
// centres 446 from the middle.
constexpr float ButtonPitch = 223;
constexpr float RiseSeconds = 0.2F;

// The bottom pivot keeps the foot of the button in place, so a button that grows does so upwards.
TabButton& AddTabButton(Node& panel, const std::string& name, float column, std::string_view text,
                        std::string_view icon) {
    return panel.Add<TabButton>(
        {.name = name, .at = {column * ButtonPitch, -6}, .anchor = Anchors::Bottom, .pivot = Pivots::Bottom}, text,
        icon);
}

Image& AddBadge(Node& button, const std::string& name) {
    return AddAlert(button, {.name = name, .at = {-28, 14}, .anchor = Anchors::TopRight, .visible = false});
}

}  // namespace

TabButton::TabButton(Stage& stage, std::string_view text, std::string_view iconSprite)
    : PlainButton(stage, Tone::Slate),
      icon(Add<Image>({.size = {92, 92}, .anchor = Anchors::Top}, iconSprite)),
      caption_(Add<Label>({.at = {0, -48}, .anchor = Anchors::Bottom}, text, Theme::Tag)) {
    // Gives the button its resting size, and needs the icon and the caption to exist already.
    Rise(0);
}

void TabButton::SetActive(bool active) {
    SetTone(active ? Tone::Gold : Tone::Slate);
    if (active) icon.GetAnimator().Play("pop");
    // Starts from the present height, so a button that is switched back at 0.4 sinks from 0.4
    // without a jump.
    const auto rise = [this, from = risen_, to = active ? 1.0F : 0.0F](float t) { Rise(Lerp(from, to, t)); };
    // OutBack runs a little past its end before it settles. Storing the new motion in motion_
    // replaces the one before.
    motion_ = Animate(RiseSeconds, rise, Ease::OutBack).Play(GetStage().scheduler);
}

// At a share of 0.5 the button is 185 high, and its icon sits at 63 with a scale of 1.14.
void TabButton::Rise(float share) {
    risen_ = share;
    size = {212, Lerp(162.0F, 208.0F, share)};
    icon.position.y = Lerp(52.0F, 74.0F, share);
    icon.SetScale(Lerp(1.0F, 1.28F, share));
    caption_.SetScale(Lerp(0.87F, 1.0F, share));
}

BottomPanelLayout BuildBottomPanelLayout(Node& layer, const AssetsProvider& art) {
    auto& panel = layer.Add<Image>({.name = "bottomPanel",
                                    .size = {0, Theme::BottomBarHeight},
                                    .anchor = Anchors::BottomEdge,
                                    .pivot = Pivots::Bottom,
                                    .visible = false},
                                   "ui/bar-bottom");
    // Keeps presses in the gaps between the buttons from reaching what lies behind the bar.
    panel.BlockInput();
    panel.KeepSteady();
    TabButton& shop = AddTabButton(panel, "shopButton", -2, "Shop", "icons/shop");
    TabButton& tools = AddTabButton(panel, "toolsBoosterButton", -1, "Tools", "tools/golden");
    TabButton& build = AddTabButton(panel, "buildButton", 0, "Build", "icons/rocket");
    TabButton& boost = AddTabButton(panel, "timeBoosterButton", 0, "Boost", "icons/stopwatch");
    TabButton& workers = AddTabButton(panel, "workersUpgradeButton", 1, "Workers", art.Sprite("icons/worker"));
    TabButton& map = AddTabButton(panel, "mapButton", 2, "Map", "icons/map");
    tools.icon.rotation = 30;
    // Gold from the start and for good, since the button is on show just while the game is the
    // current place and the presenter changes its visibility, not its tone.
    boost.SetActive(true);
    // The lock is centred like the tools icon and takes its place while the tools are unavailable.
    return {
        .panel = panel,
        .shopButton = shop,
        .toolsBoosterButton = tools,
        .buildButton = build,
        .timeBoosterButton = boost,
        .workersUpgradeButton = workers,
        .mapButton = map,
        .toolsButtonLocked = tools.Add<Image>(
            {.name = "toolsButtonLocked", .at = {0, 52}, .size = {84, 84}, .anchor = Anchors::Top}, "icons/lock"),
        .toolsBoosterBadge = AddBadge(tools, "toolsBoosterBadge"),
        .timeBoosterBadge = AddBadge(boost, "timeBoosterBadge"),
        .workersButtonBadge = AddBadge(workers, "workersButtonBadge"),
        .mapButtonBadge = AddBadge(map, "mapButtonBadge"),
    };
}

}  // namespace lw
