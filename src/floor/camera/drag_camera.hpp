#pragma once

#include "engine/math/geometry.hpp"
#include "floor/camera/main_camera_helper.hpp"

namespace lw {

class CameraShake;
class Node;

/// Moves the camera up and down the floor: it sticks to the finger, coasts when flung, and springs back from beyond
/// its limits.
class DragCamera : Pinned {
public:
    /// Drags and the wheel arrive on `world`.
    DragCamera(Node& world, const GameState& state, const CameraShake& shake);

    /// Glides to this point's height, or as near as the limits allow, and blocks the finger.
    void MoveToPosition(Vec2 center);
    void BlockFingerInput();
    void UnblockFingerInput() { isBlocked_ = false; }

    /// The height of the screen's centre in the world, without the shake.
    float Y() const { return limits_.GetHome() + fromHome_; }
    const MainCameraHelper& Limits() const { return limits_; }

private:
    bool TakesInput() const { return limits_.CanScroll() && !isBlocked_; }
    float WithinLimits(float y) const;
    void SetY(float y);
    void Stop();
    void ReturnHome();
    void Drag(float pixels);
    void Scroll(float pixels);
    void Push(float pixels);
    void Update(float seconds);
    void MeasureFling(float seconds);
    void Coast(float seconds);
    void Aim();

    Stage& stage_;
    const CameraShake& shake_;
    MainCameraHelper limits_;
    /// Measured from home, so that a camera at home stays there when the window is resized.
    float fromHome_ = 0;
    float velocity_ = 0;
    float draggedThisFrame_ = 0;
    /// What the wheel has asked for and the camera has yet to travel.
    float remainingDelta_ = 0;
    bool isDragging_ = false;
    bool isBlocked_ = false;
    Subscription glide_;
    Subscriptions subscriptions_;
};

}  // namespace lw
