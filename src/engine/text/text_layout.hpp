#pragma once

#include "engine/graphics/painter.hpp"
#include "engine/text/rich_text.hpp"

namespace lw {

enum class Align { Left, Center, Right };

/// The room that a text has. Along an axis on which `size` is zero it has as much as it needs.
struct TextBox {
    Vec2 size;
    float fontSize = 0;
    Align align = Align::Left;
    bool wrap = false;

    friend bool operator==(const TextBox&, const TextBox&) = default;
};

/// Where the letters of a text go, from the top left corner of its box. It reuses its memory from text to text.
class TextLayout {
public:
    /// Neighbouring glyphs of one line that share their colour and link.
    struct Run {
        std::size_t first = 0;
        std::size_t count = 0;
        int color = RichText::None;
        int link = RichText::None;
        Rect area;
    };

    /// Breaks the lines, shrinks the text until it fits, and centres its capitals vertically.
    void Arrange(const RichText& text, Font& font, const TextBox& box);

    Vec2 Size() const { return size_; }
    float FontSize() const { return fontSize_; }
    const std::vector<Run>& Runs() const { return runs_; }
    std::span<const PlacedGlyph> GlyphsOf(const Run& run) const { return {glyphs_.data() + run.first, run.count}; }

private:
    using Letters = std::span<const RichText::Letter>;

    struct Line {
        Letters letters;
        /// In ems.
        float width = 0;
        bool splitsWord = false;
    };

    static Line TakeLine(Letters& rest, Font& font, float maxWidth);
    void BreakLines(Letters letters, Font& font, float maxWidth);
    void Wrap(Letters letters, Font& font, const TextBox& box);
    Vec2 ExtentInEms() const;
    void PlaceLine(const Line& line, Font& font, Vec2 pen);

    Vec2 size_;
    float fontSize_ = 0;
    std::vector<Line> lines_;
    std::vector<PlacedGlyph> glyphs_;
    std::vector<Run> runs_;
};

}  // namespace lw
