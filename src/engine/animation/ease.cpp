/*
 * Bends a linear progress into easing curves and turns the names in data files into enum values.
 * The quadratic, cubic and back "out" curves are their "in" curves run from the far end, by way of
 * `rest`.
 */
#include "engine/animation/ease.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/math/geometry.hpp"

namespace lw {
namespace {

float Back(float t) {
    constexpr float Overshoot = 1.7F;
    // The bracket is negative until t = 1.7 / 2.7, about 0.63, so the curve dips below zero before
    // it climbs to 1.
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

/// A fall and three ever lower hops, all under the same gravity.
float Bounce(float t) {
    // The fall takes 1 unit and the hops 1, 0.5 and 0.25, together 2.75. At t = 0.5 the time is
    // 1.375, which is 0.375 into the first hop: 1 - 0.25 + 0.015625 = 0.765625.
    float time = t * 2.75F;
    if (time < 1) return time * time;
    time -= 1;
    float half = 0.5F;
    for (; time > 2 * half && half > 0.125F; half /= 2) time -= 2 * half;
    return 1 - half * half + (time - half) * (time - half);
}

}  // namespace

float Eased(Ease ease, float t) {
    // Settling the ends here lets Step reach 1, and OutElastic end exactly there.
    if (t <= 0 || t >= 1) return Clamp01(t);
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5F ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InOutSine: return (1 - std::cos(Radians(180 * t))) / 2;
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return 1 - Back(rest);
        case Ease::OutBounce: return Bounce(t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(Radians(1200 * t));
    }
    return t;
}

Ease ParseEase(std::string_view name) {
    // Must keep the order of the enum, as the index found is cast to Ease.
    static constexpr std::array<std::string_view, 12> Names{"linear",    "step",    "inQuad",    "outQuad",
                                                            "inOutQuad", "inCubic", "outCubic",  "inOutSine",
                                                            "inBack",    "outBack", "outBounce", "outElastic"};
    const auto* found = std::ranges::find(Names, name);
    if (found == Names.end()) throw std::runtime_error(fmt::format("there is no ease \"{}\"", name));
    return static_cast<Ease>(found - Names.begin());
}

}  // namespace lw
