/*
 * Turns marked-up text into glyph runs in two steps, both put off until needed: parsing the
 * markup, then arranging it for a box. A new text discards both results, while a changed style is
 * noticed by comparing boxes. Only BoundsFor arranges, so the runs are up to date once the bounds
 * have been asked for; LinkAt and LetterArea do that before they read them.
 */
#include "engine/ui/label.hpp"

#include "engine/scene/stage.hpp"
#include "engine/text/font.hpp"

namespace lw {
namespace {

// Below this joint opacity the outline is drawn hollow, since a solid one would show through the
// face on top of it.
constexpr float NearlyOpaque = 0.98F;

Rect Enclosing(const Rect& one, const Rect& other) {
    return Rect::Between({std::min(one.x, other.x), std::min(one.y, other.y)},
                         {std::max(one.Right(), other.Right()), std::max(one.Bottom(), other.Bottom())});
}

}  // namespace

Label::Label(Stage& stage, std::string_view text, const TextStyle& style) : Node(stage), style_(style), markup_(text) {}

void Label::SetText(std::string_view text) {
    if (text == markup_) return;
    markup_ = text;
    isParsed_ = false;
    // The box says nothing about the text, so it has to be forgotten for the new text to be
    // arranged.
    laidOutFor_.reset();
}

std::string Label::Text() const {
    return Parsed().Plain();
}

void Label::SetStyle(const TextStyle& style) {
    // Nothing is reset: size, alignment and wrapping are part of the box that BoundsFor compares,
    // and the colours are read on drawing.
    style_ = style;
}

void Label::SetColor(Color color) {
    style_.color = color;
}

std::optional<std::string> Label::LinkAt(Vec2 point) const {
    // Runs are measured from the top left corner of the bounds, not from the node's origin.
    const Vec2 local = ToCanvas().Inverse()(point) - Bounds().At({0, 0});
    for (const TextLayout::Run& run : layout_.Runs()) {
        if (run.link != RichText::None && run.area.Contains(local)) return parsed_.links[run.link];
    }
    return std::nullopt;
}

std::optional<Rect> Label::LetterArea() const {
    const Rect bounds = Bounds();
    const float capitals = GetStage().assets.font.CapHeight() * layout_.FontSize();
    std::optional<Rect> area;
    for (const TextLayout::Run& run : layout_.Runs()) {
        if (run.count == 0) continue;
        // A run is a line high, centred on its capitals.
        const float middle = run.area.y + run.area.height / 2;
        const Rect letters{bounds.x + run.area.x, bounds.y + middle - capitals / 2, run.area.width, capitals};
        area = area ? Enclosing(*area, letters) : letters;
    }
    return area;
}

void Label::SetLinkColor(std::string_view id, std::optional<Color> color) {
    // Removing the old entry first keeps one colour per id, as ColorOf takes the first match.
    std::erase_if(linkColors_, [id](const auto& entry) { return entry.first == id; });
    if (color) linkColors_.emplace_back(id, *color);
}

const RichText& Label::Parsed() const {
    if (!std::exchange(isParsed_, true)) parsed_ = ParseRichText(markup_, std::move(parsed_));
    return parsed_;
}

Rect Label::BoundsFor(Vec2 extent) const {
    const TextBox box{extent, style_.size, style_.align, style_.wrap};
    if (laidOutFor_ != box) {
        layout_.Arrange(Parsed(), GetStage().assets.font, box);
        laidOutFor_ = box;
    }
    return Node::BoundsFor(layout_.Size());
}

Color Label::ColorOf(const TextLayout::Run& run) const {
    for (const auto& [id, color] : linkColors_) {
        if (run.link != RichText::None && parsed_.links[run.link] == id) return color;
    }
    // A colour from the markup still takes on the style's opacity, so the whole text fades
    // together.
    return run.color == RichText::None ? style_.color : parsed_.colors[run.color].color.Faded(style_.color.a);
}

void Label::Draw(Painter& painter, const Brush& brush, const Rect& bounds) {
    const Brush fromCorner{brush.transform * Transform::Of(bounds.At({0, 0})), brush.color};
    const bool isFaded = brush.color.a * style_.color.a < NearlyOpaque;
    // All outlines go before all faces, so that no outline covers a neighbouring run's letters.
    if (style_.outline) DrawLayer(painter, fromCorner, isFaded ? GlyphLayer::HollowOutline : GlyphLayer::Outline);
    DrawLayer(painter, fromCorner, GlyphLayer::Face);
}

void Label::DrawLayer(Painter& painter, const Brush& brush, GlyphLayer layer) const {
    // The outline reaches past the run by up to 12 % + 7 % of the size. A quarter covers that: 9
    // at size 36.
    const Vec2 overhang = Vec2{0.25F, 0.25F} * layout_.FontSize();
    for (const TextLayout::Run& run : layout_.Runs()) {
        const Color face = ColorOf(run);
        const Brush ink{brush.transform,
                        brush.color * (layer == GlyphLayer::Face ? face : style_.outline->Faded(face.a))};
        if (!painter.IsVisible(Rect::Between(run.area.At({0, 0}) - overhang, run.area.At({1, 1}) + overhang), ink))
            continue;
        painter.DrawGlyphs(GetStage().assets.font, layout_.GlyphsOf(run), layout_.FontSize(), layer, ink);
    }
}

}  // namespace lw
