#pragma once

#include "engine/math/geometry.hpp"

namespace lw {

class AssetsProvider;
class Button;
class MainSceneLayers;
class Node;
class RoundBadge;

struct UfoLayout {
    /// Where the saucer is, in fractions of its airspace.
    Vec2 Whereabouts() const;
    void PlaceAt(Vec2 fraction) const;
    float AirspaceWidth() const;
    /// Keeps the airspace in the sky between the panels under the wallet and the roofs, as the camera sees it at home,
    /// and moves it with the floor as the camera leaves home. `top` and `homeTop` are the world heights of the
    /// screen's top edge now and at home, and `hangingBottom` the canvas height of the panels' lower edge.
    void FollowSky(float top, float homeTop, float hangingBottom) const;

    Node& airspace;
    /// All that flies, fades and takes the tap.
    Button& ufo;
    Node& rays;
};

UfoLayout BuildUfoLayout(MainSceneLayers& layers, const AssetsProvider& art);
RoundBadge& BuildUfoBadgeLayout(MainSceneLayers& layers, const AssetsProvider& art);

struct InstantProfitMinionLayout {
    /// It rests behind the bottom panel.
    Button& minionButton;
    /// What calls for a tap once the minion is up.
    Node& lure;
};

InstantProfitMinionLayout BuildInstantProfitMinionLayout(MainSceneLayers& layers, const AssetsProvider& art);

}  // namespace lw
