#pragma once

#include <vector>

#include "engine/math/geometry.hpp"

namespace lw {

/// Where figures can walk: straight ways, such as floors and flights of stairs. Two ways connect where an end of one
/// lies on the other.
class WalkMap {
public:
    struct Way {
        Vec2 from;
        Vec2 to;
    };

    explicit WalkMap(const std::vector<Way>& ways);

    /// The corners of the shortest walk, from the map's point nearest to `start` to its point nearest to `goal`.
    /// Empty when no walk connects the two.
    std::vector<Vec2> FindPath(Vec2 start, Vec2 goal) const;

private:
    /// The part of a way between two neighbouring junctions.
    struct Stretch {
        std::size_t from;
        std::size_t to;
    };

    struct Foothold {
        Vec2 point;
        const Stretch* stretch = nullptr;
    };

    void AddStretches(const Way& way);
    Foothold Nearest(Vec2 point) const;

    std::vector<Vec2> junctions_;
    std::vector<Stretch> stretches_;
};

}  // namespace lw
