#pragma once

#include "engine/math/geometry.hpp"

/// Places on the floor, in world pixels: y down, and equal to canvas pixels with the camera at home on a tall screen.
namespace lw::FloorGeometry {

/// The simulation measures in world units, y up.
inline constexpr float PixelsPerUnit = 100;
inline constexpr Vec2 Origin{562.5F, 896};

constexpr Vec2 ToPixels(Vec2 units) {
    return Origin + Vec2{units.x, -units.y} * PixelsPerUnit;
}

inline constexpr float Width = 1125;
inline constexpr float GroundY = 1166;
inline constexpr float ShaftX = 1005.3F;
inline constexpr float LineSpacing = 488.5F;

/// The left edge of the screen, at the height of the line's floor.
constexpr Vec2 LineOrigin(int id) {
    return {0, 1706 + LineSpacing * static_cast<float>(id)};
}

inline constexpr float UndergroundY = LineOrigin(29).y + 79;
inline constexpr float TopY = -800;
inline constexpr float BottomY = UndergroundY + 1246;

}  // namespace lw::FloorGeometry
