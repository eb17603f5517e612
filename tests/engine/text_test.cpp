/*
 * Checks the path from marked-up text to placed glyphs: parsing the tags, breaking and shrinking
 * lines to fit a box, and aligning them. It ends with a label that does all of this on a stage.
 * The layout tests use a fake font with simple widths, so the expected positions can be worked out
 * by hand.
 */
#include <array>

#include <gtest/gtest.h>

#include "engine/ui/label.hpp"
#include "support/test_stage.hpp"

namespace lw {
namespace {

TEST(RichText, RemovesTheMarkupItKnowsAndKeepsTheRest) {
    // A known opening tag is removed even if it is never closed. Closing tags without an opening
    // one, unknown tags and a bad colour value stay as text, and broken UTF-8 becomes replacement
    // characters.
    const auto cases = std::to_array<std::pair<const char*, const char*>>({
        {"<color=#FF0000>a</color><link=\"x\">b</link>", "ab"},
        {"<color=#FF0000>never closed", "never closed"},
        {"1 < 2 <color=#00FF00>> 0", "1 < 2 > 0"},
        {"<b>a</color></link><color=red><", "<b>a</color></link><color=red><"},
        {"é日😀", "é日😀"},
        {"a\xFF\xC3(\xC0\x80\xED\xA0\x80\xE6\x97", "a��(����"},
    });
    for (const auto& [markup, plain] : cases) EXPECT_EQ(ParseRichText(markup).Plain(), plain);
}

TEST(RichText, ClosingAColourRestoresTheOuterOne) {
    const RichText text = ParseRichText("<color=#FF0000>a<color=#0000FF>b</color>c</color>d");
    // The letters are a, b, c and d, so index 1 lies in the inner colour, 2 is back in the outer
    // one and 3 is outside both.
    EXPECT_EQ(text.colors.at(text.letters[1].color).color, Color::Rgb(0x0000FF));
    EXPECT_EQ(text.colors.at(text.letters[2].color).color, Color::Rgb(0xFF0000));
    EXPECT_EQ(text.letters[3].color, RichText::None);
}

// Joins the runs with '|'. Blanks do not appear in the result, and the cast is only good for ASCII
// letters.
std::string LinesOf(const TextLayout& layout) {
    std::string lines;
    for (const TextLayout::Run& run : layout.Runs()) {
        if (!lines.empty()) lines += '|';
        for (const PlacedGlyph& glyph : layout.GlyphsOf(run)) lines += static_cast<char>(glyph.letter);
    }
    return lines;
}

TEST(TextLayout, WrapsAndShrinksToItsBox) {
    // A side of 0 leaves the box open in that direction. Eight letters need 80 at size 20, so a
    // width of 40 halves the size to 10. With wrapping, a long word first shrinks and is split
    // only when that is not enough, as with the ten letters.
    struct Case {
        const char* text;
        Vec2 box;
        bool wrap;
        const char* lines;
        float fontSize;
    };
    // At size 20 each letter is 10 wide.
    const auto cases = std::to_array<Case>({
        {"aa bb\ncc", {}, false, "aabb|cc", 20},
        {"aaaaaaaa", {40, 0}, false, "aaaaaaaa", 10},
        {"aa", {100, 5}, false, "aa", 5},
        {"aa bb   cc d", {50, 0}, true, "aabb|ccd", 20},
        {"aa bb cc", {40, 35}, true, "aabb|cc", 15.3F},
        {"aaaaa b", {40, 0}, true, "aaaaa|b", 15.7F},
        {"aaaaaaaaaa", {40, 0}, true, "aaaaaa|aaaa", 11.8F},
        {"", {40, 40}, true, "", 20},
    });
    FakeFont font;
    TextLayout layout;
    for (const Case& c : cases) {
        // The same layout is used for every case, so nothing of the previous text may remain.
        layout.Arrange(ParseRichText(c.text), font, {c.box, 20, Align::Left, c.wrap});
        EXPECT_EQ(LinesOf(layout), c.lines) << c.text;
        EXPECT_NEAR(layout.FontSize(), c.fontSize, 0.5) << c.text;
    }
}

TEST(TextLayout, AlignsLinesAndCentresCapitals) {
    FakeFont font;
    TextLayout layout;
    for (const auto& [align, x] : {std::pair{Align::Left, 0.0F}, {Align::Center, 40.0F}, {Align::Right, 80.0F}}) {
        layout.Arrange(ParseRichText("AB"), font, {{100, 60}, 20, align});
        const Vec2 pen = layout.GlyphsOf(layout.Runs().at(0))[0].pen;
        // The two letters take 20 of 100, which leaves 80 to share: 0, 40 or 80 on the left.
        EXPECT_FLOAT_EQ(pen.x, x);
        // The middle of the box is 30. A baseline at 37 centers capitals that are 14 high.
        EXPECT_FLOAT_EQ(pen.y, 37);
    }
}

TEST(Label, FollowsItsTextAndFindsAndRecoloursLinks) {
    TestStage test;
    auto& label = test.stage.Canvas().Add<Label>({.at = {100, 100}, .anchor = Anchors::TopLeft, .pivot = Pivots::Left},
                                                 "old", TextStyle{.size = 20});
    EXPECT_EQ(label.Bounds().width, 30);
    label.SetText("a <link=terms>bb</link> c");
    // The label starts at x = 100 and the link follows two letters of 10, so it covers 120 to 140.
    EXPECT_EQ(label.LinkAt({130, 100}), "terms");
    EXPECT_EQ(label.LinkAt({110, 100}), std::nullopt);
    EXPECT_EQ(label.LinkAt({130, 130}), std::nullopt);

    label.SetLinkColor("terms", Color::Rgb(0xFF0000));
    EXPECT_EQ(test.Draw().quads.at(1)[0].color, (Pixel{255, 0, 0, 255}));
    label.SetLinkColor("terms", std::nullopt);
    EXPECT_EQ(test.Draw().quads.at(1)[0].color, (Pixel{255, 255, 255, 255}));
}

}  // namespace
}  // namespace lw
