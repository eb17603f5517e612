#include "engine/graphics/painter.hpp"

#include <utility>

#include "engine/assets/asset_library.hpp"
#include "engine/graphics/atlas.hpp"
#include "engine/graphics/sprite.hpp"

namespace lw {
namespace {

Pixel Premultiplied(Color color) {
    const float alpha = Clamp01(color.a) * 255;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is too slow for every quad.
    const auto channel = [alpha](float value) { return static_cast<std::uint8_t>(Clamp01(value) * alpha + 0.5F); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

float LargerScale(const Brush& brush) {
    const auto squared = [](Vec2 axis) { return axis.x * axis.x + axis.y * axis.y; };
    return std::sqrt(std::max(squared(brush.transform.xAxis), squared(brush.transform.yAxis)));
}

/// Where a hand from the centre of the unit square meets its edge, after this share of a turn from twelve o'clock.
Vec2 OnUnitSquare(float share) {
    const Vec2 hand{std::sin(Radians(360 * share)), -std::cos(Radians(360 * share))};
    return Vec2{0.5F, 0.5F} + hand * (0.5F / std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

Painter::Painter(GraphicsDevice& device) : atlas_(std::make_unique<Atlas>(device)) {}

Painter::~Painter() = default;

void Painter::BeginFrame(float density) {
    density_ = density;
    atlas_->BeginFrame(density);
    list_.quads.clear();
    list_.batches.clear();
    clipChanged_ = true;
}

void Painter::RasterizeInBackground(AssetLibrary<Sprite>& sprites) {
    std::vector<const Sprite*> all;
    for (const std::string& name : sprites.Names()) all.push_back(&sprites.Get(name));
    atlas_->RasterizeInBackground(all);
}

bool Painter::IsCatchingUp() const {
    return atlas_->IsCatchingUp();
}

void Painter::ForgetTextures() {
    atlas_->Clear();
}

void Painter::SetClip(const Rect& clip) {
    clip_ = clip;
    clipChanged_ = true;
}

void Painter::DrawSprite(const Sprite& sprite, const Brush& brush) {
    if (!IsVisible(sprite.bounds, brush)) return;
    const Atlas::Region& region = atlas_->OfSprite(sprite, LargerScale(brush));
    AddRect(region.page, region.uv, sprite.bounds, ToScreen(brush), Premultiplied(brush.color));
}

void Painter::DrawPatch(const Sprite& sprite, const Rect& part, const Rect& target, float scale, const Brush& brush) {
    if (!IsVisible(target, brush)) return;
    const Atlas::Region& region = atlas_->OfSprite(sprite, scale * LargerScale(brush));
    const Rect uv = Rect::Between(region.uv.At({part.x, part.y}), region.uv.At({part.Right(), part.Bottom()}));
    AddRect(region.page, uv, target, ToScreen(brush), Premultiplied(brush.color));
}

void Painter::DrawSector(const Sprite& sprite, const Rect& target, float share, const Brush& brush) {
    if (!IsVisible(target, brush)) return;
    const float scale = std::max(target.width / sprite.bounds.width, target.height / sprite.bounds.height);
    const Atlas::Region& region = atlas_->OfSprite(sprite, scale * LargerScale(brush));
    const auto vertex = [&](Vec2 at) {
        return Vertex{ToScreen(brush)(target.At(at)), Premultiplied(brush.color), region.uv.At(at)};
    };
    constexpr float Eighth = 0.125F;
    for (int eighths = 0; static_cast<float>(eighths) * Eighth < Clamp01(share); ++eighths) {
        const float from = static_cast<float>(eighths) * Eighth;
        const Vertex end = vertex(OnUnitSquare(std::min(from + Eighth, share)));
        AddQuad(region.page, {vertex({0.5F, 0.5F}), vertex(OnUnitSquare(from)), end, end});
    }
}

void Painter::DrawGlyphs(Font& font, std::span<const PlacedGlyph> glyphs, float size, GlyphLayer layer,
                         const Brush& brush) {
    const float sizeOnCanvas = size * LargerScale(brush);
    const Transform toScreen = ToScreen(brush);
    const Pixel color = Premultiplied(brush.color);
    for (const PlacedGlyph& glyph : glyphs) {
        const Atlas::Region& region = atlas_->OfGlyph(font, glyph.letter, sizeOnCanvas, layer);
        const Rect& ems = region.bounds;
        const Rect target{glyph.pen.x + ems.x * size, glyph.pen.y + ems.y * size, ems.width * size, ems.height * size};
        AddRect(region.page, region.uv, target, toScreen, color);
    }
}

void Painter::FillRect(const Rect& rect, const Brush& brush) {
    if (!IsVisible(rect, brush)) return;
    const Atlas::Region& white = atlas_->White();
    AddRect(white.page, white.uv, rect, ToScreen(brush), Premultiplied(brush.color));
}

Transform Painter::ToScreen(const Brush& brush) const {
    const Transform& toCanvas = brush.transform;
    return {toCanvas.xAxis * density_, toCanvas.yAxis * density_, toCanvas.origin * density_};
}

void Painter::AddRect(int page, const Rect& uv, const Rect& target, const Transform& toScreen, Pixel color) {
    AddQuad(page, {{{toScreen(Vec2{target.x, target.y}), color, {uv.x, uv.y}},
                    {toScreen(Vec2{target.Right(), target.y}), color, {uv.Right(), uv.y}},
                    {toScreen(Vec2{target.Right(), target.Bottom()}), color, {uv.Right(), uv.Bottom()}},
                    {toScreen(Vec2{target.x, target.Bottom()}), color, {uv.x, uv.Bottom()}}}});
}

inline void Painter::AddQuad(int page, const Quad& quad) {
    if (page < 0) return;
    auto& batches = list_.batches;
    if (std::exchange(clipChanged_, false) || batches.back().page != page) {
        const Rect clip = ToScreen({})(clip_);
        const bool continues = !batches.empty() && batches.back().page == page && batches.back().clip == clip;
        if (!continues) batches.push_back({page, clip, list_.quads.size()});
    }
    ++batches.back().quadCount;
    list_.quads.push_back(quad);
}

}  // namespace lw
