/*
 * Turns straight ways into a graph of junctions and stretches, and finds the shortest walk through
 * it. The constructor gathers the ends of all ways as junctions before it cuts any way into
 * stretches, because a way must be cut at the ends of others too. FindPath snaps both points to
 * their nearest stretch, spreads distances out from the goal, then follows the recorded next
 * junctions from the start.
 */
#include "engine/navigation/walk_map.hpp"

#include <limits>
#include <optional>
#include <utility>

namespace lw {
namespace {

/// Points this close count as the same.
constexpr float Touching = 1;
constexpr float Unreached = std::numeric_limits<float>::infinity();

float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

// Projects the point and clamps the result to the segment. From (0, 0) to (10, 0), the point (4,
// 3) gives 40 / 100 = 0.4 and so (4, 0), while (15, 3) gives 1.5, clamped to 1, and so (10, 0).
// For a segment of no length, 0 / 0 is NaN, which Clamp01 turns into 0.
Vec2 NearestOnLine(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 along = to - from;
    const Vec2 product = (point - from) * along;
    return from + along * Clamp01((product.x + product.y) / (along.x * along.x + along.y * along.y));
}

}  // namespace

WalkMap::WalkMap(const std::vector<Way>& ways) {
    for (const Way& way : ways) {
        // Only ends become junctions: ways that cross midway stay unconnected there unless some
        // end lies at the crossing.
        for (const Vec2 end : {way.from, way.to}) {
            const auto same = [end](Vec2 known) { return Distance(known, end) < Touching; };
            if (std::ranges::none_of(junctions_, same)) junctions_.push_back(end);
        }
    }
    for (const Way& way : ways) AddStretches(way);
}

void WalkMap::AddStretches(const Way& way) {
    std::vector<std::size_t> stops;
    for (std::size_t i = 0; i < junctions_.size(); ++i) {
        if (Distance(NearestOnLine(way.from, way.to, junctions_[i]), junctions_[i]) < Touching) stops.push_back(i);
    }
    // Puts neighbours side by side: stops 0, 4 and 10 pixels along the way become the stretches 0
    // to 4 and 4 to 10.
    std::ranges::sort(stops, {}, [&](std::size_t stop) { return Distance(way.from, junctions_[stop]); });
    for (std::size_t i = 1; i < stops.size(); ++i) stretches_.push_back({stops[i - 1], stops[i]});
}

// The result points into stretches_, which does not change after construction; FindPath compares
// these pointers to tell stretches apart. With no stretches the pointer stays null.
WalkMap::Foothold WalkMap::Nearest(Vec2 point) const {
    Foothold best;
    for (const Stretch& stretch : stretches_) {
        const Vec2 near = NearestOnLine(junctions_[stretch.from], junctions_[stretch.to], point);
        if (!best.stretch || Distance(near, point) < Distance(best.point, point)) best = {near, &stretch};
    }
    return best;
}

std::vector<Vec2> WalkMap::FindPath(Vec2 start, Vec2 goal) const {
    const Foothold first = Nearest(start);
    const Foothold last = Nearest(goal);
    if (!first.stretch || !last.stretch) return {};
    if (first.stretch == last.stretch) return {first.point, last.point};

    // Distances spread out from the goal until none improves; a map has a few dozen stretches at most.
    std::vector<float> remaining(junctions_.size(), Unreached);
    std::vector<std::optional<std::size_t>> next(junctions_.size());
    // Both ends of the goal's stretch lead straight to the goal, so they start with a distance and
    // no next junction.
    for (const std::size_t end : {last.stretch->from, last.stretch->to})
        remaining[end] = Distance(junctions_[end], last.point);
    const auto shorten = [&](std::size_t from, std::size_t via) {
        const float length = remaining[via] + Distance(junctions_[from], junctions_[via]);
        // Equal lengths must not count as improvement, or the rounds might never end. An unreached
        // via gives infinity and stops here too.
        if (length >= remaining[from]) return false;
        remaining[from] = length;
        next[from] = via;
        return true;
    };
    for (bool improved = true; std::exchange(improved, false);) {
        // If a has just become shorter by way of b, then b cannot gain from a, so skipping the
        // second call loses nothing.
        for (const auto& [a, b] : stretches_) improved |= shorten(a, b) || shorten(b, a);
    }

    const auto total = [&](std::size_t end) { return Distance(first.point, junctions_[end]) + remaining[end]; };
    // Compares whole walks, not the nearer end: 2 pixels to an end with 20 remaining loses to 8
    // pixels to an end with 5 remaining, 22 against 13.
    const std::size_t entry = std::ranges::min(first.stretch->from, first.stretch->to, {}, total);
    if (remaining[entry] == Unreached) return {};
    // A foothold may lie exactly on a junction, so the path can hold the same point twice in a
    // row.
    std::vector<Vec2> path{first.point};
    for (std::optional at = entry; at; at = next[*at]) path.push_back(junctions_[*at]);
    path.push_back(last.point);
    return path;
}

}  // namespace lw
