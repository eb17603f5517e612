/*
 * Computes gradient noise: the four lattice points around a position each get a slope seeded by
 * their own coordinates, and the heights that these slopes reach at the position are blended along
 * x, then along y.
 */
#include "engine/math/noise.hpp"

#include "engine/base/random.hpp"
#include "engine/base/saturate.hpp"
#include "engine/math/geometry.hpp"

namespace lw {
namespace {

/// The height that the slope at a lattice point reaches at this offset from it.
float Slope(double cellX, double cellY, Vec2 offset) {
    // Casting a negative double straight to an unsigned type is undefined; going through a signed
    // integer wraps instead.
    const auto bits = [](double cell) { return static_cast<std::uint64_t>(Saturate<std::int64_t>(cell)); };
    const float angle = Radians(Random(bits(cellX) << 32 ^ bits(cellY)).Range(0.0F, 360.0F));
    return std::cos(angle) * offset.x + std::sin(angle) * offset.y;
}

// Its first and second derivatives are zero at 0 and 1, so neighbouring cells meet without a
// crease.
float Smooth(float t) {
    return t * t * t * (t * (6 * t - 15) + 10);
}

}  // namespace

float PerlinNoise(double x, double y) {
    const double left = std::floor(x);
    const double top = std::floor(y);
    // Subtracting as doubles before narrowing keeps the fraction exact enough far from zero.
    const Vec2 inside{static_cast<float>(x - left), static_cast<float>(y - top)};
    const auto edge = [&](float down) {
        return Lerp(Slope(left, top + down, inside - Vec2{0, down}),
                    Slope(left + 1, top + down, inside - Vec2{1, down}), Smooth(inside.x));
    };
    // At the centre of a cell, four slopes pointing straight at it each reach 0.707; divided by
    // the root of 2 that is 0.5, and the result is 1.
    return Clamp01(0.5F + Lerp(edge(0), edge(1), Smooth(inside.y)) / std::numbers::sqrt2_v<float>);
}

}  // namespace lw
