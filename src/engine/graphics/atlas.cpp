#include "engine/graphics/atlas.hpp"

#include <array>
#include <bit>

#include "engine/base/saturate.hpp"
#include "engine/graphics/sprite.hpp"

namespace lw {
namespace {

/// A page that fills up this soon after a fresh start shows that the scene needs more than one.
constexpr int SettlingFrames = 600;

/// Dragging the window's edge must not rasterise everything again at each step.
constexpr float DensityTolerance = 0.07F;

/// From this density on, pixels are too small for oversampling to show.
constexpr float HighDensity = 0.75F;

constexpr float LowestDetail = 0.25F;
constexpr float HighestDetail = 16;

/// Enlarged sprites get no more texels than this. They are glows and rays, slow to rasterise and soft anyway.
constexpr float MaxEnlargedArea = 700'000;

/// At each of these sizes the outline is close to a whole number of pixels thick.
constexpr std::array GlyphSizes{17, 25, 33, 50, 67, 100, 133, 200, 267};

/// Repeats the outermost pixels all round, so that filtering neither picks up a neighbour nor fades a tile's edge.
Bitmap WithBorder(const Bitmap& inner) {
    Bitmap outer(inner.width + 2, inner.height + 2);
    for (int y = 0; y < outer.height; ++y) {
        const int row = std::clamp(y - 1, 0, inner.height - 1);
        for (int x = 0; x < outer.width; ++x) outer.At(x, y) = inner.At(std::clamp(x - 1, 0, inner.width - 1), row);
    }
    return outer;
}

Rect Scaled(const Rect& rect, float factor) {
    return {rect.x * factor, rect.y * factor, rect.width * factor, rect.height * factor};
}

Rect RectOf(int x, int y, const Bitmap& bitmap) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(bitmap.width),
            static_cast<float>(bitmap.height)};
}

}  // namespace

Atlas::Atlas(GraphicsDevice& device) : device_(device), packer_(device.PageSize(), MaxPages) {
    Clear();
}

void Atlas::BeginFrame(float density) {
    const bool outgrown = packer_.PageCount() > allowedPages_ && settlingFrames_ == 0;
    const bool resized = std::abs(density - density_) > density * DensityTolerance;
    if (resized) density_ = density;
    if (resized || outgrown || overflowed_) Clear();
    allowedPages_ = std::max(allowedPages_, packer_.PageCount());
    if (settlingFrames_ > 0) --settlingFrames_;
}

void Atlas::Clear() {
    regions_.clear();
    packer_.Clear();
    allowedPages_ = 1;
    settlingFrames_ = SettlingFrames;
    overflowed_ = false;
}

const Atlas::Region& Atlas::Find(Key key, auto make) {
    const auto found = regions_.find(key);
    return (found != regions_.end() ? found : regions_.emplace(key, make()).first)->second;
}

bool Atlas::IsDense() const {
    return density_ >= HighDensity;
}

float Atlas::TexelsPerPixel(const Sprite& sprite, float scale) const {
    const float wanted = scale * (IsDense() ? 0.9F : 1.2F);
    const float area = sprite.bounds.width * sprite.bounds.height * density_ * density_;
    const float natural = IsDense() ? 1 : 2;
    float detail = LowestDetail;
    while (detail < wanted && detail < HighestDetail) detail *= 2;
    while (detail > natural && area * detail * detail > MaxEnlargedArea) detail /= 2;
    return detail * density_;
}

const Atlas::Region& Atlas::OfSprite(const Sprite& sprite, float scale) {
    const float texels = TexelsPerPixel(sprite, scale);
    return Find({&sprite, std::bit_cast<std::uint32_t>(texels)}, [&] {
        const auto side = [&](float length) {
            return std::clamp(Saturate(std::round(length * texels)), 1, device_.PageSize() - 2);
        };
        return Store(device_.Rasterize(sprite, side(sprite.bounds.width), side(sprite.bounds.height)));
    });
}

const Atlas::Region& Atlas::OfGlyph(Font& font, char32_t letter, float size, GlyphLayer layer) {
    const float wanted = size * density_ * (IsDense() ? 1.1F : 1.45F);
    std::uint32_t level = 0;
    while (level + 1 < GlyphSizes.size() && static_cast<float>(GlyphSizes[level]) < wanted) ++level;
    return Find({&font, letter << 5 | level << 1 | (layer == GlyphLayer::Outline)}, [&] {
        const Glyph glyph = RenderGlyph(font, letter, GlyphSizes[level], layer);
        Region region = Store(glyph.bitmap);
        region.bounds =
            Scaled(RectOf(glyph.left, glyph.top, glyph.bitmap), 1.0F / static_cast<float>(GlyphSizes[level]));
        return region;
    });
}

const Atlas::Region& Atlas::White() {
    return Find({}, [&] { return Store(Bitmap(2, 2, {255, 255, 255, 255})); });
}

Atlas::Region Atlas::Store(const Bitmap& bitmap) {
    if (bitmap.pixels.empty()) return {};
    const auto spot = packer_.Place(bitmap.width + 2, bitmap.height + 2);
    overflowed_ |= !spot;
    if (!spot) return {};
    device_.Upload(spot->page, spot->x, spot->y, WithBorder(bitmap));
    return {spot->page,
            Scaled(RectOf(spot->x + 1, spot->y + 1, bitmap), 1.0F / static_cast<float>(device_.PageSize()))};
}

}  // namespace lw
