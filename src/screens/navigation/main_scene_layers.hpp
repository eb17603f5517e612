#pragma once

#include <vector>

#include "engine/ui/layout.hpp"

namespace lw {

class Image;

/// A column of round badges down one side of the screen, which can fold into a row along the top instead. Standing,
/// it shrinks when its badges would take more than their share of the screen's height.
class BadgeColumn final : public Column {
public:
    /// The docked row runs from this column's side of the screen, under any of `ceilings` that it would meet.
    BadgeColumn(Stage& stage, float share, bool isOnLeft, const std::vector<const Node*>& ceilings);

    void Arrange() override;

    /// While the column lacks the room for this badge too, it stands beside the column instead, on the side towards
    /// the middle of the screen, at that scale and with its top this far below the top of the hud. It docks with the
    /// rest.
    void StandAside(const Node& badge, float top, float scale);

    /// The canvas heights that the docked row spans.
    float DockedTop() const;
    float DockedBottom() const;

    /// 0 stands the badges in a column, 1 lines them up in the docked row, and a value between glides between the two.
    float docking = 0;

    static constexpr float DockedScale = 0.76F;

private:
    float DockedWidth() const;

    /// Where the badge that stands aside stands, in the column's own space, when the column stands at that scale.
    Vec2 AsidePlace(const Node& badge, float upright) const;

    float share_;
    float side_;
    const Node* aside_ = nullptr;
    float asideTop_ = 0;
    float asideScale_ = 1;
    const std::vector<const Node*>& ceilings_;
};

/// The layers of the main scene's canvas, back to front. Each covers the whole screen and catches no taps itself.
class MainSceneLayers : Pinned {
public:
    explicit MainSceneLayers(Stage& stage);

    /// Keeps a strip of that height under the top bar clear of the floor's overlays, the tabs and the popups, which
    /// move down and shrink to make room for it.
    void ReserveBelowTopBar(float height);
    /// Folds both badge columns into the band under the wallet, or stands them back up the sides.
    void SetDocking(float docking);
    float Docking() const { return leftBadges.docking; }
    /// A panel of `hud` that hangs under the wallet. Docked badges keep below it while it is shown, and the band
    /// reaches under it.
    void DockUnder(const Node& panel) { ceilings_.push_back(&panel); }
    /// The lowest canvas height of the wallet and of those panels that are shown.
    float HangingBottom() const;

private:
    ScopedNode root_;
    std::vector<const Node*> ceilings_;

public:
    /// What floats over the floor: the quest panel, the badges and the visitors.
    Node& hud;
    /// The backing of the docked badges, so that they read as part of the wallet rather than as things on the floor.
    Image& dockBand;
    /// The round badges down both sides of `hud`. They close up when one is hidden.
    BadgeColumn& leftBadges;
    BadgeColumn& rightBadges;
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
