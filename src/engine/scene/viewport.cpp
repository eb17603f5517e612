/*
 * Fits the canvas into a window by settling the width first, then capping the height by the
 * resulting density.
 */
#include "engine/scene/viewport.hpp"

#include "engine/scene/stage.hpp"

namespace lw {

Viewport::Viewport(PixelSize window) {
    // A height of 1 would floor the width to 0, and the density with it.
    const Vec2 room{static_cast<float>(std::max(window.width, 1)), static_cast<float>(std::max(window.height, 2))};
    const float width = std::min(room.x, std::floor(room.y * Stage::Width / Stage::MinHeight));
    density_ = width / Stage::Width;
    const float height = std::min(room.y, std::floor(Stage::MaxHeight * density_));
    area_ = {std::floor((room.x - width) / 2), std::floor((room.y - height) / 2), width, height};
}

}  // namespace lw
