#pragma once

#include "engine/scene/node.hpp"
#include "engine/text/text_layout.hpp"

namespace lw {

struct TextStyle {
    float size = 36;
    Color color;
    /// Drawn 12 % of the size thick, and once more 7 % lower.
    std::optional<Color> outline;
    Align align = Align::Center;
    bool wrap = false;

    constexpr TextStyle Sized(float value) const { return {value, color, outline, align, wrap}; }
    constexpr TextStyle Colored(Color value) const { return {size, value, outline, align, wrap}; }
    constexpr TextStyle Outlined(std::optional<Color> value) const { return {size, color, value, align, wrap}; }
    constexpr TextStyle Aligned(Align value) const { return {size, color, outline, value, wrap}; }
    constexpr TextStyle Wrapped() const { return {size, color, outline, align, true}; }
};

/// Text, centred vertically on its capitals. It shrinks until it fits the node's size; along an axis on which that
/// size is zero the node is as large as its text.
///
/// Markup: `<color=#RRGGBB>..</color>` and `<link=id>..</link>`. Anything else is shown as it stands.
class Label : public Node {
public:
    Label(Stage& stage, std::string_view text, const TextStyle& style);

    /// The text is laid out when it is next needed, so setting it often is cheap.
    void SetText(std::string_view text);
    std::string Text() const override;

    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    void SetColor(Color color);

    /// Where its letters stand in its own space: from the first pen position to the last advance, and from the
    /// baseline to the top of the capitals. None for a blank text.
    std::optional<Rect> LetterArea() const;

    /// The id of the link under this canvas point.
    std::optional<std::string> LinkAt(Vec2 point) const;
    /// No colour gives the link its own again.
    void SetLinkColor(std::string_view id, std::optional<Color> color);

protected:
    Rect BoundsFor(Vec2 extent) const override;
    void Draw(Painter& painter, const Brush& brush, const Rect& bounds) override;

private:
    const RichText& Parsed() const;
    Color ColorOf(const TextLayout::Run& run) const;
    void DrawLayer(Painter& painter, const Brush& brush, GlyphLayer layer) const;

    TextStyle style_;
    std::string markup_;
    std::vector<std::pair<std::string, Color>> linkColors_;
    mutable RichText parsed_;
    mutable bool isParsed_ = false;
    mutable TextLayout layout_;
    mutable std::optional<TextBox> laidOutFor_;
};

}  // namespace lw
