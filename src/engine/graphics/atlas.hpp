#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/graphics/atlas_region.hpp"
#include "engine/graphics/background_rasterizer.hpp"
#include "engine/graphics/graphics_device.hpp"
#include "engine/graphics/rect_packer.hpp"
#include "engine/text/font.hpp"

namespace lw {

/// Keeps sprites and glyphs on texture pages, rasterised on first need at a few levels of detail.
///
/// It aims to stay on one page, so that a frame needs no texture switch: when it outgrows that it starts a new
/// generation on other pages, unless it has only just done so. The sprites and the font must outlive its use.
class Atlas {
public:
    static constexpr int PagesPerGeneration = 4;
    static constexpr int MaxPages = 2 * PagesPerGeneration;

    using Region = AtlasRegion;

    explicit Atlas(GraphicsDevice& device);

    /// From now on no frame waits for a sprite. Until it is ready, another level of it stands in, or its copy from the
    /// last generation, or a small preview. The previews of these sprites are made ahead.
    void RasterizeInBackground(std::span<const Sprite* const> sprites);
    /// Whether stand-ins have been handed out that a later frame will replace.
    bool IsCatchingUp() const { return !pending_.empty() || glyphsAsked_ > GlyphsPerFrame; }
    /// How many stand-ins have been handed out so far, so that a caller can tell whether what it drew holds one.
    std::uint64_t StandInsGiven() const { return standInsGiven_; }

    /// The density is in screen pixels per canvas pixel. Regions stay valid until the next call.
    void BeginFrame(float density);
    void Clear();

    /// `scale` is how many times its own size the sprite has on the canvas.
    const Region& OfSprite(const Sprite& sprite, float scale);
    /// `size` is in canvas pixels.
    const Region& OfGlyph(Font& font, char32_t letter, float size, GlyphLayer layer);
    const Region& White();

private:
    /// Glyphs are cheap and are made on the spot, but beyond so many in a frame only those without a stand-in.
    static constexpr int GlyphsPerFrame = 24;

    struct Key {
        const void* source = nullptr;
        /// For a font, the letter and the layer.
        std::uint32_t shape = 0;
        /// Tells the levels of one shape apart. Zero stands for the sharpest that there is.
        std::uint32_t level = 0;

        Key Sharpest() const { return {source, shape}; }
        friend auto operator<=>(Key, Key) = default;
    };

    struct KeyHash {
        std::size_t operator()(Key key) const noexcept {
            constexpr std::uint64_t Scatter = 0x9E3779B97F4A7C15;
            return reinterpret_cast<std::uintptr_t>(key.source) +
                   (std::uint64_t{key.shape} << 32 | key.level) * Scatter;
        }
    };

    using Regions = std::unordered_map<Key, Region, KeyHash>;

    void StartGeneration();
    void StoreFinishedSprites();
    const Region* StandIn(Key key) const;
    const Region& PreviewOf(const Sprite& sprite);
    BackgroundRasterizer::Job JobFor(const Sprite& sprite, float texelsPerPixel) const;
    const Region& Store(Key key, const Raster& raster, const Rect& bounds = {});
    Region Upload(const Raster& raster);
    bool IsDense() const;
    float TexelsPerPixel(const Sprite& sprite, float scale) const;

    GraphicsDevice& device_;
    RectPacker packer_;
    Regions regions_;
    /// Regions found among them lately, each in the place that its key's hash picks. Most sprites are asked for again
    /// and again, frame after frame, and the patches of a sliced one in a row.
    struct Found {
        Key key;
        const Region* region = nullptr;
    };
    std::array<Found, 256> found_{};
    Regions lastGeneration_;
    /// Generations take turns on the even and the odd pages.
    int parity_ = 0;
    float density_ = 0;
    int allowedPages_ = 1;
    int settlingFrames_ = 0;
    bool overflowed_ = false;
    int glyphsAsked_ = 0;
    std::uint64_t standInsGiven_ = 0;
    std::int64_t frames_ = 0;

    std::map<Key, std::future<Raster>> pending_;
    std::unordered_map<const Sprite*, std::shared_future<Raster>> previews_;
    std::optional<BackgroundRasterizer> background_;
};

}  // namespace lw
