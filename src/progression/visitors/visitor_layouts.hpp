#pragma once

#include "engine/math/geometry.hpp"

namespace lw {

class AssetsProvider;
class Button;
class MainSceneLayers;
class Node;
class RoundBadge;

struct UfoLayout {
    /// Where the saucer is, in fractions of its airspace. The airspace follows the window's shape.
    Vec2 Whereabouts() const;
    void PlaceAt(Vec2 fraction) const;
    float AirspaceWidth() const;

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
