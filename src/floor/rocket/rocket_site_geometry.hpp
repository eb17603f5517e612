#pragma once

#include "engine/math/geometry.hpp"

/// Places on the rocket site, in the pixels of its pictures: the origin is the middle of the pad.
namespace lw::RocketSite {

inline constexpr Vec2 Origin{520, 915};
inline constexpr float Scale = 0.94F;

constexpr Vec2 ToWorld(Vec2 point) {
    return Origin + point * Scale;
}

/// The height of a flight of stairs. The first leads from the lawn up to the pad.
inline constexpr float Storey = 112;
inline constexpr Vec2 LawnStairs{-150, Storey};

}  // namespace lw::RocketSite
