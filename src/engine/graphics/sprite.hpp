#pragma once

#include <optional>
#include <string>

#include "engine/math/geometry.hpp"

namespace lw {

/// The margins of a nine-slice sprite that keep their size when it is stretched.
struct Slices {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A vector picture. It is rasterised when it is first drawn, at the size at which it is drawn.
struct Sprite {
    /// Reads the view box and the slices. Throws when the text has no usable view box.
    static Sprite Parse(std::string name, std::string svg);

    std::string name;
    std::string svg;
    /// Around the pivot, which is the origin.
    Rect bounds;
    std::optional<Slices> slices;
};

}  // namespace lw
