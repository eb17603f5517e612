/*
 * Turns a letter into the bitmap that one layer of text draws. RenderGlyph asks the font for the
 * plain letter or a stroked band, crops it and smears it downwards for the drop shadow, and for a
 * hollow outline cuts the plain letter back out. The offset from the pen is adjusted along with
 * the cropping, so that the layers of a letter still line up.
 */
#include "engine/text/font.hpp"

namespace lw {
namespace {

constexpr float OutlineThickness = 0.12F;
constexpr float OutlineDrop = 0.07F;
constexpr Pixel ClearWhite{255, 255, 255, 0};

/// The first and last columns and rows that are not clear.
struct Ink {
    int left;
    int top;
    int right = -1;
    int bottom = -1;
};

Ink InkOf(const Bitmap& bitmap) {
    // Left and top start past the far edges, so the first inked pixel sets them; a blank bitmap
    // leaves right at -1.
    Ink ink{bitmap.width, bitmap.height};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.At(x, y).a > 0) ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x), y};
        }
    }
    return ink;
}

Glyph CroppedAndSmeared(const Glyph& source, int drop) {
    const Ink ink = InkOf(source.bitmap);
    if (ink.right < 0) return {};
    // Ink in columns 4 to 9 gets 9 - 4 + 3 = 8 columns, one of them clear on either side. The drop
    // adds rows below.
    Bitmap bitmap(ink.right - ink.left + 3, ink.bottom - ink.top + 3 + drop, ClearWhite);
    for (int y = ink.top; y <= ink.bottom; ++y) {
        for (int x = ink.left; x <= ink.right; ++x) {
            for (int down = 0; down <= drop; ++down) {
                std::uint8_t& alpha = bitmap.At(x - ink.left + 1, y - ink.top + 1 + down).a;
                alpha = std::max(alpha, source.bitmap.At(x, y).a);
            }
        }
    }
    return {std::move(bitmap), source.left + ink.left - 1, source.top + ink.top - 1};
}

void CutOut(Glyph& outline, const Glyph& face) {
    const int left = face.left - outline.left;
    const int top = face.top - outline.top;
    for (int y = std::max(top, 0); y < std::min(top + face.bitmap.height, outline.bitmap.height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + face.bitmap.width, outline.bitmap.width); ++x) {
            std::uint8_t& alpha = outline.bitmap.At(x, y).a;
            // Alpha is scaled down, not just erased: 200 under a face alpha of 51 becomes 200 *
            // 204 / 255 = 160.
            alpha = static_cast<std::uint8_t>(alpha * (255 - face.bitmap.At(x - left, y - top).a) / 255);
        }
    }
}

}  // namespace

Glyph RenderGlyph(Font& font, char32_t letter, int pixelSize, GlyphLayer layer) {
    const auto pixels = [&](float ems) {
        return layer != GlyphLayer::Face ? static_cast<int>(std::lround(ems * static_cast<float>(pixelSize))) : 0;
    };
    Glyph glyph = CroppedAndSmeared(font.Rasterize(letter, pixelSize, pixels(OutlineThickness)), pixels(OutlineDrop));
    if (layer == GlyphLayer::HollowOutline) CutOut(glyph, font.Rasterize(letter, pixelSize, 0));
    return glyph;
}

}  // namespace lw
