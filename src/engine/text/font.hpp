#pragma once

#include "engine/graphics/bitmap.hpp"
#include "engine/math/geometry.hpp"

namespace lw {

/// A rasterised letter, white with its shape in the alpha channel.
struct Glyph {
    Bitmap bitmap;
    /// From the pen on the baseline to the bitmap's top left corner.
    int left = 0;
    int top = 0;
};

/// The typeface. Measures are in ems. A letter that it lacks gets a stand-in or an empty glyph, never an error.
class Font {
public:
    virtual ~Font() = default;

    virtual float CapHeight() const = 0;
    virtual float Advance(char32_t letter) = 0;
    virtual float Kerning(char32_t left, char32_t right) = 0;

    /// With a stroke, gives the band that reaches so many pixels to either side of the letter's edge.
    virtual Glyph Rasterize(char32_t letter, int pixelSize, int stroke) = 0;
};

/// An outline runs on under the face, so that no seam opens between them. A hollow one stops at the face's edge, so
/// that it does not darken a face that can be seen through.
enum class GlyphLayer { Face, Outline, HollowOutline };

/// The layer as it is drawn: an outline has its drop shadow. It is cropped to one clear pixel all round.
Glyph RenderGlyph(Font& font, char32_t letter, int pixelSize, GlyphLayer layer);

}  // namespace lw
