/*
 * Moves a position along the corners of a path that GoTo finds once, one stride for each Update. A
 * held onArrival_ is what marks a walk as under way, so Stop only has to clear it, and an empty
 * callback starts no walk.
 */
#include "engine/navigation/path_agent.hpp"

#include <utility>

namespace lw {

void PathAgent::GoTo(const WalkMap& map, Vec2 goal, std::function<void(bool)> onArrival) {
    path_ = map.FindPath(position, goal);
    nextCorner_ = 0;
    onArrival_ = std::move(onArrival);
}

void PathAgent::Stop() {
    onArrival_ = nullptr;
    speed_ = 0;
}

void PathAgent::Update(float seconds) {
    if (!onArrival_) return;
    speed_ = std::min(maxSpeed, speed_ + acceleration * seconds);
    // One stride may pass several corners: with 10 pixels to go and a corner 4 away, 6 are left
    // for the next leg.
    for (float stride = speed_ * seconds; nextCorner_ < path_.size(); ++nextCorner_) {
        const Vec2 ahead = path_[nextCorner_] - position;
        const float distance = ahead.Length();
        // Keeps the old direction at a corner already reached, where the division would be by zero
        // or nearly so.
        if (distance > 0.01F) direction_ = ahead / distance;
        if (distance > stride) {
            position += direction_ * stride;
            return;
        }
        position = path_[nextCorner_];
        stride -= distance;
    }
    speed_ = 0;
    // The member is emptied before the call, so the callback may start a new walk with GoTo. An
    // empty path reports false.
    std::exchange(onArrival_, nullptr)(!path_.empty());
}

}  // namespace lw
