#pragma once

#include "engine/graphics/color.hpp"
#include "engine/math/geometry.hpp"

namespace lw {

struct Sprite;

/// Where and how something is drawn: the map from its own space onto the canvas, and its tint and opacity.
struct Brush {
    Transform transform;
    Color color;
};

/// Turns sprites and glyphs into the batches of one frame. What lies outside the clip is neither rasterised nor drawn.
class Painter {
public:
    /// At its own size, with its pivot at the origin.
    void DrawSprite(const Sprite& sprite, const Brush& brush);

    void FillRect(const Rect& rect, const Brush& brush);

    /// In canvas pixels.
    const Rect& Clip() const { return clip_; }
    void SetClip(const Rect& clip);

private:
    Rect clip_;
};

}  // namespace lw
