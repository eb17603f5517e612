#pragma once

#include "engine/math/geometry.hpp"

namespace lw {

/// Where the atlas keeps a picture.
struct AtlasRegion {
    /// Negative when there is nothing to draw.
    int page = -1;
    Rect uv;
    /// For a glyph, where it lies around the pen, in ems.
    Rect bounds;
    /// As in its Raster. Either may be empty.
    Rect shown{0, 0, 1, 1};
    Rect opaque;
};

}  // namespace lw
