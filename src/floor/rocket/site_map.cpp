#include "floor/rocket/site_map.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>

#include "floor/floor_geometry.hpp"
#include "floor/rocket/rocket_site_geometry.hpp"

namespace lw {
namespace {

using RocketSite::ToWorld;

/// In the site's own pixels.
struct Floor {
    float left;
    float right;
    /// The stairs that lead up to it.
    float stairsFoot;
    float stairsHead;
};

constexpr std::array<Floor, 5> Floors{{
    {-215, 160, RocketSite::LawnStairs.x - 40, RocketSite::LawnStairs.x + 40},
    {-210, 190, -200, -120},
    {-210, 190, -120, -200},
    {-210, -70, -200, -120},
    {-210, -70, -120, -200},
}};

constexpr float LawnY = ToWorld(RocketSite::LawnStairs).y;
/// Past either edge of the screen, beyond where the minions leave.
constexpr float LawnEnd = 60;
/// Nearer than this counts as on a way.
constexpr float Touching = 1;
/// How much of the lawn in front of its path, and of a floor, minions take up, in world pixels.
constexpr float LawnDepth = 36;
constexpr float FloorDepth = 8;
/// How far from the foot of the stairs the lawn is as deep as it is elsewhere.
constexpr float LawnNarrowing = 90;
/// Between the middles of two minions that stand side by side: a little less than one is wide.
constexpr float Elbowroom = 42;

Vec2 OnFloor(int floor, float x) {
    return ToWorld({x, -RocketSite::Storey * static_cast<float>(floor)});
}

std::vector<WalkMap::Way> AllWays() {
    std::vector<WalkMap::Way> ways{{{-LawnEnd, LawnY}, {FloorGeometry::Width + LawnEnd, LawnY}}};
    for (int level = 0; const Floor& floor : Floors) {
        ways.push_back({OnFloor(level, floor.left), OnFloor(level, floor.right)});
        ways.push_back({OnFloor(level - 1, floor.stairsFoot), OnFloor(level, floor.stairsHead)});
        ++level;
    }
    return ways;
}

}  // namespace

SiteMap::SiteMap() : list_(AllWays()), ways_(list_) {}

Vec2 SiteMap::Entrance() {
    return {230, LawnY};
}

std::array<Vec2, 5> SiteMap::StageDestinations() {
    std::array<Vec2, 5> anchors;
    for (int level = 0; level < std::ssize(anchors); ++level)
        anchors.at(level) = {(FloorGeometry::Width - LineLength) / 2, OnFloor(level, 0).y};
    return anchors;
}

Vec2 SiteMap::Foothold(Vec2 goal, std::span<const Vec2> taken) const {
    const WalkMap::Way* under = nullptr;
    float underY = 0;
    for (const WalkMap::Way& way : list_) {
        const float left = std::min(way.from.x, way.to.x);
        const float right = std::max(way.from.x, way.to.x);
        if (goal.x < left || goal.x > right) continue;
        const float y = right > left
                            ? way.from.y + (way.to.y - way.from.y) * (goal.x - way.from.x) / (way.to.x - way.from.x)
                            : way.from.y;
        if (y > goal.y - Touching && (!under || y < underY)) {
            under = &way;
            underY = y;
        }
    }
    // Beneath nothing, the map finds the nearest way itself.
    if (!under) return goal;
    // On the stairs no one stops for long.
    if (under->from.y != under->to.y) return {goal.x, underY};
    return {Beside(goal.x, *under, taken), underY};
}

float SiteMap::Beside(float x, const WalkMap::Way& floor, std::span<const Vec2> taken) {
    std::vector<float> others;
    for (const Vec2 other : taken) {
        if (std::abs(other.y - floor.from.y) < Touching) others.push_back(other.x);
    }
    // A crowded floor weighs every pair of those who stand there, so the nearest is found among them in order: the
    // one just before the place or the one just after.
    std::vector<float> inOrder = others;
    std::ranges::sort(inOrder);
    const auto room = [&](float at) {
        const auto after = std::ranges::lower_bound(inOrder, at);
        float nearest = after == inOrder.end() ? std::numeric_limits<float>::infinity() : *after - at;
        if (after != inOrder.begin()) nearest = std::min(nearest, at - *std::prev(after));
        return nearest;
    };
    const auto roomy = [&](float at) { return room(at) >= Elbowroom - Touching; };
    if (roomy(x)) return x;

    // The nearest place with room enough, or on a full floor the one with the most room.
    const float left = std::min(floor.from.x, floor.to.x);
    const float right = std::max(floor.from.x, floor.to.x);
    std::vector<float> places{left, right};
    for (const float other : others) {
        places.insert(places.end(), {other - Elbowroom, other + Elbowroom});
        for (const float next : others) places.push_back((other + next) / 2);
    }
    std::erase_if(places, [&](float at) { return at < left || at > right; });
    const auto better = [&](float a, float b) {
        if (roomy(a) != roomy(b)) return roomy(a);
        return roomy(a) ? std::abs(a - x) < std::abs(b - x) : room(a) > room(b);
    };
    const auto best = std::ranges::min_element(places, better);
    return best == places.end() ? x : *best;
}

float SiteMap::RoomInFront(Vec2 point) {
    if (std::abs(point.y - LawnY) >= Touching) return FloorDepth;
    const float fromStairs = std::abs(point.x - OnFloor(-1, Floors[0].stairsFoot).x);
    return LawnDepth * std::min(fromStairs / LawnNarrowing, 1.0F);
}

bool SiteMap::IsAbovePad(Vec2 point) {
    return point.y < RocketSite::Origin.y - RocketSite::Storey / 2;
}

}  // namespace lw
