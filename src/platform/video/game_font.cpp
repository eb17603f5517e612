/*
 * Measures and draws the letters of one typeface through SDL_ttf. The face is opened twice: one
 * copy stays at the measuring size and serves advances, kerning and cap height, which are given as
 * fractions of the font size, while the other is resized for each glyph drawn. Measurements are
 * cached, glyph pictures are not.
 */
#include "platform/video/game_font.hpp"

#include <unordered_map>

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "engine/assets/asset_library.hpp"
#include "engine/base/pinned.hpp"
#include "engine/text/utf8.hpp"
#include "platform/video/sdl.hpp"

namespace lw {
namespace {

/// SDL measures in whole pixels, so measuring is done at a size at which they are fine enough.
constexpr int MeasuringSize = 1000;

struct TtfLibrary : Pinned {
    TtfLibrary() {
        if (TTF_Init() != 0) ThrowSdlError("cannot start the font library");
    }
    ~TtfLibrary() { TTF_Quit(); }
};

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Face OpenFace(const char* file) {
    Face face(TTF_OpenFont(file, MeasuringSize), TTF_CloseFont);
    if (!face) throw AssetError(fmt::format("the font {} cannot be read; install the package fonts-mplus", file));
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

struct Metrics {
    int left = 0;
    int top = 0;
    int advance = 0;
};

Metrics MetricsOf(const Face& face, char32_t letter) {
    Metrics metrics;
    TTF_GlyphMetrics32(face.get(), letter, &metrics.left, nullptr, nullptr, &metrics.top, &metrics.advance);
    return metrics;
}

float Ems(int measured) {
    return static_cast<float>(measured) / MeasuringSize;
}

class TtfFont final : public Font {
public:
    explicit TtfFont(const char* file) : measuring_(OpenFace(file)), drawing_(OpenFace(file)) {}

    float CapHeight() const override { return capHeight_; }

    float Advance(char32_t letter) override {
        const auto [entry, isNew] = advances_.try_emplace(letter);
        if (isNew) entry->second = Ems(MetricsOf(measuring_, Provided(letter)).advance);
        return entry->second;
    }

    /// SDL's own kerning query misses OpenType kerning, but its measure of a whole text includes it.
    float Kerning(char32_t left, char32_t right) override {
        // Both letters share one key, the left in the upper 32 bits, so that AV and VA stay apart.
        const auto [entry, isNew] = kernings_.try_emplace(std::uint64_t{left} << 32 | right);
        // The blanks and the letters' own widths cancel out, leaving the kerning. With blanks of
        // 250 and letters of 700, a pair measured at 1820 gives 1820 + 500 - 1200 - 1200 = -80, or
        // -0.08 em.
        if (isNew) entry->second = Ems(WidthOf({left, right}) + WidthOf({}) - WidthOf({left}) - WidthOf({right}));
        return entry->second;
    }

    Glyph Rasterize(char32_t wanted, int pixelSize, int stroke) override {
        const char32_t letter = Provided(wanted);
        TTF_SetFontSize(drawing_.get(), pixelSize);
        // The metrics are read without an outline, because the stroke is taken off both offsets
        // below: a left of -2 and a stroke of 3 place the picture at -5.
        TTF_SetFontOutline(drawing_.get(), 0);
        const Metrics metrics = MetricsOf(drawing_, letter);
        const int ascent = std::max(TTF_FontAscent(drawing_.get()), metrics.top);
        TTF_SetFontOutline(drawing_.get(), stroke);
        const SdlPtr<SDL_Surface> surface(TTF_RenderGlyph32_Blended(drawing_.get(), letter, {255, 255, 255, 255}));
        if (!surface) return {};
        return {ToBitmap(*surface), std::min(metrics.left, 0) - stroke, -ascent - stroke};
    }

private:
    // A letter missing from the typeface is measured and drawn as a question mark, so its width
    // and picture agree.
    char32_t Provided(char32_t letter) const { return TTF_GlyphIsProvided32(measuring_.get(), letter) ? letter : U'?'; }

    /// Between two blanks, so that no overhang counts.
    int WidthOf(std::initializer_list<char32_t> letters) const {
        std::string text = " ";
        for (const char32_t letter : letters) AppendUtf8(text, Provided(letter));
        int width = 0;
        TTF_SizeUTF8(measuring_.get(), (text + ' ').c_str(), &width, nullptr);
        return width;
    }

    // Declared before the faces, so that it starts before they are opened and quits only after
    // they are closed.
    TtfLibrary library_;
    Face measuring_;
    Face drawing_;
    float capHeight_ = Ems(MetricsOf(measuring_, U'H').top);
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<std::uint64_t, float> kernings_;
};

}  // namespace

std::unique_ptr<Font> OpenGameFont() {
    return std::make_unique<TtfFont>(LAUNCHWORKS_FONT);
}

}  // namespace lw
