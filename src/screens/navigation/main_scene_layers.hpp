#pragma once

#include "engine/ui/layout.hpp"

namespace lw {

/// The layers of the main scene's canvas, back to front. Each covers the whole screen and catches no taps itself.
class MainSceneLayers : Pinned {
public:
    explicit MainSceneLayers(Stage& stage);

    /// Keeps a strip of that height under the top bar clear of the floor's overlays, the tabs and the popups, which
    /// move down and shrink to make room for it.
    void ReserveBelowTopBar(float height);

private:
    ScopedNode root_;

public:
    /// What floats over the floor: the quest panel, the badges and the visitors.
    Node& hud;
    /// The round badges down both sides of `hud`. They close up when one is hidden.
    Column& leftBadges;
    Column& rightBadges;
    Node& tabs;
    Node& bottomBar;
    /// The rain of rewards. It falls behind the popups, so that it never hides what a popup says.
    Node& rain;
    /// The popups and the tutorial's overlay, ordered among themselves by when they came up.
    Node& popups;
    Node& topBar;
    /// Rewards that fly to the wallet.
    Node& effects;
};

}  // namespace lw
