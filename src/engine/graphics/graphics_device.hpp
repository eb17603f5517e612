#pragma once

#include "engine/graphics/bitmap.hpp"

namespace lw {

struct Sprite;

/// What the atlas needs of the platform: a rasteriser, and square textures to keep the results in.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    /// The sprite's bounds fill the bitmap exactly. Any thread may call this and PageSize.
    virtual Bitmap Rasterize(const Sprite& sprite, int width, int height) = 0;

    virtual int PageSize() const = 0;

    /// A page comes into being with the first upload to it.
    virtual void Upload(int page, int x, int y, const Bitmap& bitmap) = 0;
};

}  // namespace lw
