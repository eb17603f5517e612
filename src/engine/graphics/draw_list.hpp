#pragma once

#include <array>
#include <vector>

#include "engine/graphics/bitmap.hpp"
#include "engine/math/geometry.hpp"

namespace lw {

struct Vertex {
    /// In screen pixels from the canvas's top left corner.
    Vec2 position;
    /// Premultiplied.
    Pixel color;
    Vec2 uv;
};

/// The corners in order around it. A triangle repeats its last one.
using Quad = std::array<Vertex, 4>;

/// A run of quads that takes one draw call.
struct Batch {
    int page = 0;
    /// In screen pixels, like the vertices.
    Rect clip;
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
    /// When off, its quads are opaque throughout and replace what lies beneath.
    bool blended = true;
};

/// One frame, back to front.
struct DrawList {
    std::vector<Quad> quads;
    std::vector<Batch> batches;
};

}  // namespace lw
