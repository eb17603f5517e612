#pragma once

#include <functional>

#include "engine/navigation/walk_map.hpp"

namespace lw {

/// Walks over a WalkMap, gathering speed from a standstill. Its owner calls Update on every frame.
class PathAgent {
public:
    /// `onArrival` runs once, from a later Update, with whether the goal was reached or given up.
    /// A walk that is replaced or stopped never reports.
    void GoTo(const WalkMap& map, Vec2 goal, std::function<void(bool)> onArrival);
    void Stop();
    void Update(float seconds);

    /// Of length 1 while walking, and as it last was afterwards.
    Vec2 Direction() const { return direction_; }

    Vec2 position;
    /// Pixels a second, and pixels a second gained each second.
    float maxSpeed = 150;
    float acceleration = 200;

private:
    std::vector<Vec2> path_;
    std::size_t nextCorner_ = 0;
    std::function<void(bool)> onArrival_;
    Vec2 direction_{1, 0};
    float speed_ = 0;
};

}  // namespace lw
