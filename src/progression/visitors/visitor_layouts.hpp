#pragma once

#include "engine/math/geometry.hpp"

namespace lw {

class AssetsProvider;
class Button;
class MainSceneLayers;
class Node;
class RoundBadge;

struct UfoLayout {
    /// Where the saucer's middle is, in screen pixels, wherever the camera or a strip under the wallet puts the rest.
    Vec2 Position() const;
    void MoveTo(Vec2 point) const;
    Vec2 ScreenSize() const;
    /// Over the badges and every panel of the hud, those made after it too, so that wherever it rests it is seen and
    /// takes the tap; they have theirs back once it flies on.
    void ComeToTheFront() const;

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
