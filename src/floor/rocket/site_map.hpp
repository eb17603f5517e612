#pragma once

#include "engine/navigation/walk_map.hpp"

namespace lw {

class Random;

/// Where minions walk on the rocket site, in world pixels: the lawn, the pad, the scaffolds and the stairs between.
/// Floor 0 is the pad, and floor 4 the highest scaffold.
class SiteMap {
public:
    SiteMap();

    const WalkMap& Ways() const { return ways_; }

    /// On the lawn, behind the shop.
    static Vec2 Entrance();
    /// Off the side of the screen that is nearer to that point.
    static Vec2 ExitFrom(Vec2 point);
    /// A place on that floor that the rocket does not hide.
    static Vec2 PickWorkplace(int floor, Random& random);
    static Vec2 NearestOnFloor(int floor, float x);
    static bool IsAbovePad(Vec2 point);

private:
    WalkMap ways_;
};

}  // namespace lw
