#include "progression/visitors/visitor_layouts.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/rig.hpp"
#include "engine/scene/stage.hpp"
#include "progression/quests/quest_panel_layout.hpp"
#include "screens/navigation/main_scene_layers.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/widgets/moving_pictures.hpp"
#include "shell/widgets/round_badge.hpp"

namespace lw {
namespace {

/// Between the quest panel and the UFO's badge, when that stands beside the column of badges, and its size there:
/// small enough to keep above the lift's manager on the shortest screen.
constexpr float BadgeAsideGap = 6;
constexpr float BadgeAsideScale = 0.7F;
/// Where the saucer first comes into sight: over the rocket, in the sky of the floor's home.
constexpr Vec2 FirstPlace{590, 520};

/// The whole screen, in its pixels, though its parent lies lower while a strip under the wallet pushes it down.
class ScreenSpace final : public Node {
public:
    using Node::Node;

    void Arrange() override {
        const Rect outer = Parent()->CanvasBounds();
        position = {-outer.x, -outer.y};
        size = GetStage().Size();
    }
};

void AddAdSign(Node& ufo) {
    Node& sign = ufo.Add({.at = {0, 118}});
    sign.GetAnimator().Play("float");
    sign.Add<Image>({.name = "adsIcon", .scale = 0.72F}, "icons/ad");
    sign.Add<Label>({.name = "adsText", .at = {0, 58}}, "Bonus!", Theme::Tag.Colored(Theme::LightGold));
}

}  // namespace

Vec2 UfoLayout::Position() const {
    return ufo.position;
}

void UfoLayout::MoveTo(Vec2 point) const {
    ufo.position = point;
}

Vec2 UfoLayout::ScreenSize() const {
    return ufo.GetStage().Size();
}

void UfoLayout::ComeToTheFront() const {
    ufo.Parent()->BringToFront();
}

UfoLayout BuildUfoLayout(MainSceneLayers& layers, const AssetsProvider& art) {
    // Under the tabs and the popups, which are layers of their own, but over all that floats on the floor.
    Node& screen = layers.hud.Add<ScreenSpace>({.anchor = Anchors::TopLeft, .pivot = Pivots::TopLeft});
    // The saucer takes the tap; its beam and caption below leave what lies under them to the player.
    auto& ufo = screen.Add<Button>(
        {.name = "ufo", .at = FirstPlace, .size = {250, 160}, .pivot = {0.5F, 0.5625F}, .visible = false});
    ufo.alpha = 0;
    // The halo lifts the saucer off the busy floor.
    for (float size : {520.0F, 400.0F})
        ufo.Add<Image>({.size = {size, size * 0.8F}, .tint = Theme::LightGreen}, "fx/glow");
    AddTwinkle(ufo, {.scale = 0.5F});
    auto& rays = ufo.Add<Image>({.name = "rays", .at = {0, 46}, .scale = 1.15F}, "creatures/ufo/beam");
    ufo.Add<Rig>({.name = "ufoIcon"}, art.Rig("creatures/ufo"), "idle").SetSkin("no_beam");
    AddAdSign(ufo);
    return {ufo, rays};
}

RoundBadge& BuildUfoBadgeLayout(MainSceneLayers& layers, const AssetsProvider& art) {
    auto& badge = layers.rightBadges.Add<RoundBadge>({.name = "ufoBadge", .visible = false}, Tone::Purple, "");
    // Where the column would reach down to the lift's wheel, the badge stands beside it, under the quest panel and
    // above the lift's manager.
    layers.rightBadges.StandAside(badge, QuestPanelBottom + BadgeAsideGap, BadgeAsideScale);
    badge.medal.icon.Add<Rig>({.at = {0, 4}, .scale = 0.42F}, art.Rig("creatures/ufo"), "idle").SetSkin("no_beam");
    badge.SetAlert(true);
    return badge;
}

InstantProfitMinionLayout BuildInstantProfitMinionLayout(MainSceneLayers& layers, const AssetsProvider& art) {
    auto& minion = layers.hud.Add<Button>({.name = "minionButton",
                                           .at = {300, 14},
                                           .size = {270, 230},
                                           .anchor = Anchors::BottomLeft,
                                           .pivot = {0.42F, 1},
                                           .visible = false});
    Node& lure = minion.Add({.at = {16, -100}});
    lure.Add<Image>({.size = {440, 440}, .tint = Theme::LightGold}, "fx/glow");
    AddMoving(lure, {.size = {440, 440}, .tint = Theme::LightGold}, "fx/rays", "turn");
    AddTwinkle(lure, {.scale = 0.5F});
    AddAlert(lure, {.at = {-112, -112}, .scale = 1.15F});
    minion.Add<Rig>({.scale = 1.5F}, art.Rig("creatures/gift-minion"), "idle");
    return {minion, lure};
}

}  // namespace lw
