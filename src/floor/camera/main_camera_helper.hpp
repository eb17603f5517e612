#pragma once

#include "engine/base/pinned.hpp"
#include "engine/signals/subscription.hpp"

namespace lw {

class Stage;
struct GameState;

/// Says where the camera may go. Heights are those of the screen's centre in world pixels, and follow the window.
class MainCameraHelper : Pinned {
public:
    /// How far inside the world's ends the screen's edge comes to rest.
    static constexpr float Margin = 200;

    MainCameraHelper(const Stage& stage, const GameState& state);

    /// From here everything that the tutorial points at is in sight.
    float GetHome() const;
    float GetTopLimit() const;
    float GetBottomLimit() const;

    /// Off during the tutorial's first phase.
    bool CanScroll() const { return canScroll_; }

private:
    float HalfHeight() const;

    const Stage& stage_;
    bool canScroll_ = true;
    Subscription following_;
};

}  // namespace lw
