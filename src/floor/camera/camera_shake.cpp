/*
 * Works out the shake from the one moment at which it will have worn off, so nothing has to be
 * updated per frame.
 */
#include "floor/camera/camera_shake.hpp"

#include "engine/math/noise.hpp"
#include "engine/time/scheduler.hpp"

namespace lw {
namespace {

constexpr Vec2 MaximumTranslationShake{24, 70};
constexpr float MaximumAngularShake = 0.8F;
constexpr double Frequency = 25;

}  // namespace

void CameraShake::InduceStress(float stress) {
    // Stress adds to what is left, up to 1: 0.5 on top of 0.7 lasts one second.
    calmAt_ = scheduler_.Time() + Clamp01(Trauma() + stress);
}

CameraShake::Jolt CameraShake::Current(Vec2 screenSize) const {
    const float shake = Trauma();
    if (shake == 0) return {};
    const auto wobble = [&](int channel) {
        return shake * (2 * PerlinNoise(channel + 0.5, Frequency * scheduler_.Time()) - 1);
    };
    const float shift = shake * MaximumTranslationShake.x;
    const float cornerSwing = screenSize.y / 2 * Radians(shake * MaximumAngularShake);
    // At full trauma on a 1000 by 2000 screen this is (500 + 14) / (500 - 24), about 1.08.
    return {.offset = MaximumTranslationShake * Vec2{wobble(0), wobble(1)},
            .degrees = MaximumAngularShake * wobble(2),
            .zoom = (screenSize.x / 2 + cornerSwing) / (screenSize.x / 2 - shift)};
}

float CameraShake::Trauma() const {
    return Clamp01(static_cast<float>(calmAt_ - scheduler_.Time()));
}

}  // namespace lw
