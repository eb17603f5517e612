#pragma once

#include "engine/math/geometry.hpp"

namespace lw {

struct PixelSize {
    int width = 0;
    int height = 0;
};

/// Where the canvas lies in a window: as large as its shape allows, centred, on whole pixels.
class Viewport {
public:
    explicit Viewport(PixelSize window);

    /// In window pixels.
    const Rect& Area() const { return area_; }
    /// Window pixels per canvas pixel.
    float Density() const { return density_; }
    float CanvasHeight() const { return area_.height / density_; }

    Vec2 ToCanvas(Vec2 windowPoint) const { return (windowPoint - area_.At({0, 0})) / density_; }
    Rect ToWindow(const Rect& canvasRect) const {
        return Transform::Of(area_.At({0, 0}), 0, {density_, density_})(canvasRect);
    }

private:
    Rect area_;
    float density_;
};

}  // namespace lw
