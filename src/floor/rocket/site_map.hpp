#pragma once

#include <span>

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
    /// The best of a few random places on the floors from `lowest` to `highest` that the rocket does not hide: the one
    /// farthest along its floor from every place that is taken. On an empty site each floor is as likely.
    static Vec2 PickWorkplace(int lowest, int highest, Random& random, std::span<const Vec2> taken);
    static int FloorOf(Vec2 place);
    static Vec2 NearestOnFloor(int floor, float x);
    static bool IsAbovePad(Vec2 point);

private:
    WalkMap ways_;
};

}  // namespace lw
