/*
 * Breaks text into lines and turns them into placed glyphs and runs. Arrange first settles the
 * font size, through Wrap when the text may wrap, and then has PlaceLine place one line after
 * another. Lines are measured in ems, so a new font size rescales them and just the width limit
 * has to be converted. They are views into the caller's letters, so they are of use only during
 * Arrange.
 */
#include "engine/text/text_layout.hpp"

#include <limits>

#include "engine/text/font.hpp"

namespace lw {
namespace {

constexpr float LineSpacing = 1.25F;
constexpr float Unlimited = std::numeric_limits<float>::infinity();
constexpr float ShrinkStep = 0.96F;

/// Shares of the font size. Wrapped text shrinks this far to keep a word whole, and is rewrapped no further than that.
constexpr float SmallestForWholeWords = 0.6F;
constexpr float SmallestRewrapped = 0.1F;

bool IsBlank(char32_t letter) {
    return letter <= U' ';
}

float AdvanceOf(Font& font, char32_t letter) {
    if (letter == U'\r') return 0;
    return font.Advance(IsBlank(letter) ? U' ' : letter);
}

float KerningOf(Font& font, char32_t left, char32_t right) {
    return IsBlank(left) || IsBlank(right) ? 0 : font.Kerning(left, right);
}

float ShareLeftOf(Align align) {
    return align == Align::Left ? 0 : align == Align::Center ? 0.5F : 1;
}

}  // namespace

TextLayout::Line TextLayout::TakeLine(Letters& rest, Font& font, float maxWidth) {
    Line line;
    Line wholeWords;
    char32_t previous = 0;
    for (const RichText::Letter& letter : rest) {
        if (letter.code == U'\n') break;
        // A line may break before a blank that follows a word. With 1 em for letters and blanks
        // alike and room for 4, "ab cd" overflows at the d and falls back to "ab".
        if (IsBlank(letter.code) && !IsBlank(previous)) wholeWords = line;
        const float width = line.width + KerningOf(font, previous, letter.code) + AdvanceOf(font, letter.code);
        // The first letter is taken however wide it is, or BreakLines would never get past it.
        if (width > maxWidth && !line.letters.empty()) {
            line.splitsWord = true;
            if (!wholeWords.letters.empty()) line = wholeWords;
            break;
        }
        line = {rest.first(line.letters.size() + 1), width};
        previous = letter.code;
    }
    rest = rest.subspan(line.letters.size());
    while (!rest.empty() && rest.front().code == U' ') rest = rest.subspan(1);
    return line;
}

void TextLayout::BreakLines(Letters letters, Font& font, float maxWidth) {
    lines_.clear();
    lines_.push_back(TakeLine(letters, font, maxWidth));
    while (!letters.empty()) {
        if (letters.front().code == U'\n') letters = letters.subspan(1);
        lines_.push_back(TakeLine(letters, font, maxWidth));
    }
}

void TextLayout::Wrap(Letters letters, Font& font, const TextBox& box) {
    for (;; fontSize_ *= ShrinkStep) {
        BreakLines(letters, font, box.size.x / fontSize_);
        const bool tooTall = box.size.y > 0 && ExtentInEms().y * fontSize_ > box.size.y;
        const bool splitsWord = std::ranges::any_of(lines_, &Line::splitsWord);
        if (!tooTall && !splitsWord) return;
        // Height counts for more than whole words: from size 20, split words alone stop the
        // shrinking at the first step not above 12, about 11.8, while text that is too tall goes
        // on towards 2.
        if (fontSize_ <= box.fontSize * (tooTall ? SmallestRewrapped : SmallestForWholeWords)) return;
    }
}

Vec2 TextLayout::ExtentInEms() const {
    // Three lines are 1 + 1.25 * 2 = 3.5 em tall. BreakLines adds a line even for empty text, so
    // there is a widest one to find.
    return {std::ranges::max(lines_, {}, &Line::width).width, 1 + LineSpacing * static_cast<float>(lines_.size() - 1)};
}

void TextLayout::Arrange(const RichText& text, Font& font, const TextBox& box) {
    fontSize_ = box.fontSize;
    if (box.wrap && box.size.x > 0 && fontSize_ > 0) {
        Wrap(text.letters, font, box);
    } else {
        BreakLines(text.letters, font, Unlimited);
    }
    const Vec2 ems = ExtentInEms();
    if (box.size.x > 0 && ems.x > 0) fontSize_ = std::min(fontSize_, box.size.x / ems.x);
    if (box.size.y > 0) fontSize_ = std::min(fontSize_, box.size.y / ems.y);
    size_ = {box.size.x > 0 ? box.size.x : ems.x * fontSize_, box.size.y > 0 ? box.size.y : ems.y * fontSize_};

    glyphs_.clear();
    runs_.clear();
    // Centres the block from the top of the first line's capitals to the last baseline. One line
    // of size 20 with capitals of 0.7 em in a height of 40 has its baseline at (40 + 14) / 2 = 27,
    // which leaves 13 above and below.
    float baseline = (size_.y + (font.CapHeight() + 1 - ems.y) * fontSize_) / 2;
    for (const Line& line : lines_) {
        PlaceLine(line, font, {(size_.x - line.width * fontSize_) * ShareLeftOf(box.align), baseline});
        baseline += LineSpacing * fontSize_;
    }
}

void TextLayout::PlaceLine(const Line& line, Font& font, Vec2 pen) {
    // The strip is 1.25 em high around the middle of the capitals, so those of successive lines
    // meet without a gap.
    const float top = pen.y - (font.CapHeight() + LineSpacing) / 2 * fontSize_;
    const RichText::Letter* previous = nullptr;
    for (const RichText::Letter& letter : line.letters) {
        if (previous) pen.x += KerningOf(font, previous->code, letter.code) * fontSize_;
        if (!previous || previous->color != letter.color || previous->link != letter.link) {
            runs_.push_back({glyphs_.size(), 0, letter.color, letter.link, {pen.x, top, 0, LineSpacing * fontSize_}});
        }
        // Blanks get no glyph but still widen the run's area, so a link stays unbroken between its
        // words.
        if (!IsBlank(letter.code)) glyphs_.push_back({letter.code, pen});
        pen.x += AdvanceOf(font, letter.code) * fontSize_;
        Run& run = runs_.back();
        run.count = glyphs_.size() - run.first;
        run.area.width = pen.x - run.area.x;
        previous = &letter;
    }
}

}  // namespace lw
