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

/// The pages from here on are not the atlas's but textures that a frame composes before it is drawn.
inline constexpr int FirstComposedPage = 1 << 16;

/// What a frame draws into one of its textures before it is drawn itself: into a part of it, some of its rows and
/// columns, or all. That part is opaque black where nothing covers it, the rest keeps what it held, and the texture is
/// sampled texel for pixel.
struct Composition {
    int page = FirstComposedPage;
    /// The texture's place on the screen, in whole pixels. Its list is placed on the screen as the frame's is, so that
    /// both round alike; the texture's corner is taken off after rounding.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    /// The rows drawn, from the texture's top, and of them the columns, from its left.
    int firstRow = 0;
    int rows = 0;
    int firstColumn = 0;
    int columns = 0;
    DrawList list;
};

}  // namespace lw
