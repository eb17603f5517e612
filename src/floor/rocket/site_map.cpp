#include "floor/rocket/site_map.hpp"

#include <array>
#include <cmath>
#include <limits>

#include "engine/base/random.hpp"
#include "floor/floor_geometry.hpp"
#include "floor/rocket/rocket_site_geometry.hpp"

namespace lw {
namespace {

using RocketSite::ToWorld;

/// In the site's own pixels.
struct Floor {
    float left;
    float right;
    /// How far to either side of the middle the rocket covers it.
    float hidden;
    /// The stairs that lead up to it.
    float stairsFoot;
    float stairsHead;
};

constexpr std::array<Floor, 5> Floors{{
    {-215, 160, 0, RocketSite::LawnStairs.x - 40, RocketSite::LawnStairs.x + 40},
    {-210, 190, 140, -200, -120},
    {-210, 190, 115, -120, -200},
    {-210, -70, 115, -200, -120},
    {-210, -70, 90, -120, -200},
}};

/// More of them spread a crowd more evenly, and cost more.
constexpr int WorkplaceCandidates = 32;

constexpr float LawnY = ToWorld(RocketSite::LawnStairs).y;
constexpr Vec2 LeftExit{-60, LawnY};
constexpr Vec2 RightExit{FloorGeometry::Width + 60, LawnY};

Vec2 OnFloor(int floor, float x) {
    return ToWorld({x, -RocketSite::Storey * static_cast<float>(floor)});
}

std::vector<WalkMap::Way> AllWays() {
    std::vector<WalkMap::Way> ways{{LeftExit, RightExit}};
    for (int level = 0; const Floor& floor : Floors) {
        ways.push_back({OnFloor(level, floor.left), OnFloor(level, floor.right)});
        ways.push_back({OnFloor(level - 1, floor.stairsFoot), OnFloor(level, floor.stairsHead)});
        ++level;
    }
    return ways;
}

}  // namespace

SiteMap::SiteMap() : ways_(AllWays()) {}

Vec2 SiteMap::Entrance() {
    return {230, LawnY};
}

Vec2 SiteMap::ExitFrom(Vec2 point) {
    return point.x > FloorGeometry::Width / 2 ? RightExit : LeftExit;
}

Vec2 SiteMap::PickWorkplace(int lowest, int highest, Random& random, std::span<const Vec2> taken) {
    const auto clearance = [taken](Vec2 place) {
        float nearest = std::numeric_limits<float>::infinity();
        for (const Vec2 other : taken) {
            if (std::abs(other.y - place.y) < 1) nearest = std::min(nearest, std::abs(other.x - place.x));
        }
        return nearest;
    };
    Vec2 best;
    float bestClearance = -1;
    for (int candidate = 0; candidate < WorkplaceCandidates; ++candidate) {
        const int floor = random.Range(lowest, highest + 1);
        const Floor& span = Floors.at(floor);
        const float leftRoom = -span.hidden - span.left;
        const float rightRoom = std::max(0.0F, span.right - span.hidden);
        const float along = random.Range(0.0F, leftRoom + rightRoom);
        const Vec2 place = OnFloor(floor, along <= leftRoom ? span.left + along : span.hidden + along - leftRoom);
        if (const float room = clearance(place); room > bestClearance) {
            best = place;
            bestClearance = room;
        }
    }
    return best;
}

int SiteMap::FloorOf(Vec2 place) {
    return static_cast<int>(std::lround((RocketSite::Origin.y - place.y) / (RocketSite::Storey * RocketSite::Scale)));
}

Vec2 SiteMap::NearestOnFloor(int floor, float x) {
    const Vec2 left = OnFloor(floor, Floors.at(floor).left);
    return {std::clamp(x, left.x, OnFloor(floor, Floors.at(floor).right).x), left.y};
}

bool SiteMap::IsAbovePad(Vec2 point) {
    return point.y < RocketSite::Origin.y - RocketSite::Storey / 2;
}

}  // namespace lw
