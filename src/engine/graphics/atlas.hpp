#pragma once

#include <unordered_map>

#include "engine/graphics/graphics_device.hpp"
#include "engine/graphics/shelf_packer.hpp"
#include "engine/text/font.hpp"

namespace lw {

/// Keeps sprites and glyphs on texture pages, rasterised on first need at a few levels of detail.
///
/// It aims to stay on one page, so that a frame needs no texture switch: when it outgrows that it starts afresh, unless
/// it has only just done so. The sprites and the font must outlive it.
class Atlas {
public:
    static constexpr int MaxPages = 4;

    struct Region {
        /// Negative when there is nothing to draw.
        int page = -1;
        Rect uv;
        /// For a glyph, where it lies around the pen, in ems.
        Rect bounds;
    };

    explicit Atlas(GraphicsDevice& device);

    /// The density is in screen pixels per canvas pixel. Regions stay valid until the next call.
    void BeginFrame(float density);
    void Clear();

    /// `scale` is how many times its own size the sprite has on the canvas.
    const Region& OfSprite(const Sprite& sprite, float scale);
    /// `size` is in canvas pixels.
    const Region& OfGlyph(Font& font, char32_t letter, float size, GlyphLayer layer);
    const Region& White();

private:
    struct Key {
        const void* source;
        std::uint32_t variant;

        friend bool operator==(Key, Key) = default;
    };

    struct KeyHash {
        std::size_t operator()(Key key) const noexcept {
            return reinterpret_cast<std::uintptr_t>(key.source) + key.variant;
        }
    };

    const Region& Find(Key key, auto make);
    Region Store(const Bitmap& bitmap);
    bool IsDense() const;
    float TexelsPerPixel(const Sprite& sprite, float scale) const;

    GraphicsDevice& device_;
    ShelfPacker packer_;
    std::unordered_map<Key, Region, KeyHash> regions_;
    float density_ = 0;
    int allowedPages_ = 1;
    int settlingFrames_ = 0;
    bool overflowed_ = false;
};

}  // namespace lw
