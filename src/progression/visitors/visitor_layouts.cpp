#include "progression/visitors/visitor_layouts.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/rig.hpp"
#include "floor/floor_geometry.hpp"
#include "screens/navigation/main_scene_layers.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/widgets/moving_pictures.hpp"
#include "shell/widgets/round_badge.hpp"

namespace lw {
namespace {

/// How far the saucer's middle keeps from the sides of the screen: far enough that at either end of its flight the
/// whole saucer stands clear of the badges down the edges.
constexpr float AirspaceMargin = 300;
/// How far the saucer reaches above its place, and its beam and caption below, at full size. Where the sky is
/// lower than that, the saucer shrinks to fit it, down to the smallest scale.
constexpr float UfoAbove = 90;
constexpr float UfoBelow = 210;
constexpr float Clearance = 6;
constexpr float SmallestScale = 0.6F;
/// The world height of the tops of the shop's sign and the lift's.
constexpr float RoofsY = FloorGeometry::GroundY - 385;

void AddAdSign(Node& ufo) {
    Node& sign = ufo.Add({.at = {0, 118}});
    sign.GetAnimator().Play("float");
    sign.Add<Image>({.name = "adsIcon", .scale = 0.72F}, "icons/ad");
    sign.Add<Label>({.name = "adsText", .at = {0, 58}}, "Bonus!", Theme::Tag.Colored(Theme::LightGold));
}

}  // namespace

Vec2 UfoLayout::Whereabouts() const {
    return ufo.anchor->min;
}

void UfoLayout::PlaceAt(Vec2 fraction) const {
    ufo.anchor = Anchor{fraction};
}

float UfoLayout::AirspaceWidth() const {
    return ufo.Parent()->Bounds().width;
}

void UfoLayout::FollowSky(float top, float homeTop, float hangingBottom) const {
    const float skyTop = homeTop + hangingBottom;
    const float scale = std::clamp((RoofsY - skyTop - 2 * Clearance) / (UfoAbove + UfoBelow), SmallestScale, 1.0F);
    ufo.SetScale(scale);
    const float highest = skyTop + UfoAbove * scale + Clearance;
    const float lowest = RoofsY - UfoBelow * scale - Clearance;
    // The hud's top lies lower while a strip under the wallet pushes it down.
    airspace.position.y = highest - top - airspace.Parent()->CanvasBounds().y;
    airspace.size.y = std::max(0.0F, lowest - highest);
}

UfoLayout BuildUfoLayout(MainSceneLayers& layers, const AssetsProvider& art) {
    // Behind the badges and the band under the wallet, as the sky is.
    Node& airspace =
        layers.hud.Add({.size = {-2 * AirspaceMargin, 0}, .anchor = Anchors::TopEdge, .pivot = Pivots::Top});
    airspace.SendToBack();
    // The saucer takes the tap; its beam and caption below leave the sky under them to the minions.
    auto& ufo = airspace.Add<Button>({.name = "ufo",
                                      .size = {250, 160},
                                      .anchor = Anchor{{0.54F, 0.14F}},
                                      .pivot = {0.5F, 0.5625F},
                                      .visible = false});
    ufo.alpha = 0;
    // The halo lifts the saucer off the busy floor.
    for (float size : {520.0F, 400.0F})
        ufo.Add<Image>({.size = {size, size * 0.8F}, .tint = Theme::LightGreen}, "fx/glow");
    AddTwinkle(ufo, {.scale = 0.5F});
    auto& rays = ufo.Add<Image>({.name = "rays", .at = {0, 46}, .scale = 1.15F}, "creatures/ufo/beam");
    ufo.Add<Rig>({.name = "ufoIcon"}, art.Rig("creatures/ufo"), "idle").SetSkin("no_beam");
    AddAdSign(ufo);
    return {airspace, ufo, rays};
}

RoundBadge& BuildUfoBadgeLayout(MainSceneLayers& layers, const AssetsProvider& art) {
    auto& badge = layers.rightBadges.Add<RoundBadge>({.name = "ufoBadge", .visible = false}, Tone::Purple, "");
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
