#pragma once

#include "engine/math/geometry.hpp"

namespace lw {

class Scheduler;

/// Shakes the camera by trauma, which runs from 0 to 1 and wears off at one a second.
class CameraShake {
public:
    struct Jolt {
        Vec2 offset;
        float degrees = 0;
        /// Just enough to keep the world's sides beyond those of the screen.
        float zoom = 1;
    };

    explicit CameraShake(const Scheduler& scheduler) : scheduler_(scheduler) {}

    void InduceStress(float stress);
    Jolt Current(Vec2 screenSize) const;

private:
    float Trauma() const;

    const Scheduler& scheduler_;
    double calmAt_ = 0;
};

}  // namespace lw
