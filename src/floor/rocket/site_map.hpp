#pragma once

#include <array>
#include <span>

#include "engine/navigation/walk_map.hpp"

namespace lw {

/// Where minions walk on the rocket site, in world pixels: the lawn, the pad, the scaffolds and the stairs between.
/// Floor 0 is the pad, and floor 4 the highest scaffold.
class SiteMap {
public:
    /// A walking line runs this far to the right of its anchor.
    static constexpr float LineLength = 1000;

    SiteMap();

    const WalkMap& Ways() const { return ways_; }

    /// On the lawn, behind the shop.
    static Vec2 Entrance();
    /// The anchors of the walking lines, one for each stairs level: the pad's and each scaffold's height, so far left
    /// that the lines span the middle of the screen. What the pad and the scaffolds leave of a line lies behind the
    /// shop and the warehouse.
    static std::array<Vec2, 5> StageDestinations();
    /// Where a minion sent to that point stops: there, if it can stand there, or else on the highest way beneath it,
    /// as though it were dropped from there. Where another stands, or is on its way to stand, it stops at the nearest
    /// free place beside, unless that floor is full.
    Vec2 Foothold(Vec2 goal, std::span<const Vec2> taken = {}) const;
    static bool IsAbovePad(Vec2 point);
    /// How much nearer than that point a minion may be drawn as though it stood there: a stretch of the lawn, which
    /// narrows to its path at the foot of the stairs, and a hand's breadth of a floor.
    static float RoomInFront(Vec2 point);

private:
    /// The place on that floor nearest to `x` that leaves room beside everyone who stands there.
    static float Beside(float x, const WalkMap::Way& floor, std::span<const Vec2> taken);

    std::vector<WalkMap::Way> list_;
    WalkMap ways_;
};

}  // namespace lw
