#pragma once

namespace lw {

/// Two-dimensional Perlin noise: smooth, from 0 to 1, and 0.5 wherever both coordinates are whole.
float PerlinNoise(double x, double y);

}  // namespace lw
