/*
 * Builds the shared widgets of popups out of nested images, labels and rows. Constructors add the
 * children and set a default size; where there is an Arrange, it derives the inner sizes from the
 * actual bounds, so a widget can be resized and keep its proportions. A tone becomes a sprite name
 * through Toned, while the SetAffordable methods and SetGain swap sprites and text colours as the
 * state changes.
 */
#include "shell/widgets/kit.hpp"

#include <array>

#include <fmt/core.h>

#include "engine/animation/animator.hpp"
#include "shell/assets/color_helper.hpp"
#include "shell/widgets/moving_pictures.hpp"

namespace lw {
namespace {

constexpr std::string_view DisabledFace = "ui/button-grey";
constexpr std::string_view ShortOfMoneyPill = "ui/pill-short";

/// Shrinks a row that is too wide for its room.
void FitWidth(Row& row, float room) {
    // Arranging first brings the row's size up to date with its content. The scale is worked out
    // anew from that unscaled width, so it returns to 1 once the content fits: 500 in a room of
    // 400 gives 0.8.
    row.Arrange();
    row.SetScale(row.size.x > room ? room / row.size.x : 1);
}

void SetTextSize(Label& label, float size) {
    // An unchanged size leaves the label alone, so arranging does not restyle it for nothing.
    if (label.Style().size != size) label.SetStyle(label.Style().Sized(size));
}

}  // namespace

std::string Toned(std::string_view widget, Tone tone) {
    // In the order of the Tone enum, whose value is the index. A new tone needs its name at the
    // same position; without one, `at` throws.
    static constexpr std::array Names{"green",  "blue", "gold",  "orange", "red",
                                      "purple", "teal", "slate", "cream",  "night"};
    return fmt::format("{}-{}", widget, Names.at(static_cast<std::size_t>(tone)));
}

PlainButton::PlainButton(Stage& stage, Tone tone)
    : Button(stage), face_(SetFace(Toned("ui/button", tone), DisabledFace)) {
    size = Theme::MainButtonSize;
}

void PlainButton::SetTone(Tone tone) {
    SetFace(Toned("ui/button", tone), DisabledFace);
}

void PlainButton::Arrange() {
    // The border is drawn at its own scale on a button 125 high. The limits are reached at 87.5
    // and 175.
    face_.borderScale = std::clamp(Bounds().height / 125, 0.7F, 1.4F);
}

// Under the Fill anchor a size is added to the parent's, so negative numbers are insets: at the
// default size the icon gets 104 - 36 = 68 by 108 - 40 = 68, a square.
IconButton::IconButton(Stage& stage, Tone tone, std::string_view iconSprite)
    : PlainButton(stage, tone),
      icon(Add<Image>({.at = {0, -6}, .size = {-36, -40}, .anchor = Anchors::Fill}, iconSprite)) {
    size = {104, 108};
}

// The order in which the members are declared matters: icon and label are children of content_,
// which must exist before them, and plate_ is added before content_ so that it lies behind the
// text.
TextButton::TextButton(Stage& stage, Tone tone, std::string_view text, std::string_view iconSprite)
    : PlainButton(stage, tone),
      plate_(
          Add<Image>({.at = {0, -6}, .size = {-44, -42}, .anchor = Anchors::Fill, .visible = false}, ShortOfMoneyPill)),
      content_(Add<Row>({.anchor = Anchors::Center}, 14)),
      icon(content_.Add<Image>({.visible = !iconSprite.empty()}, iconSprite)),
      label(content_.Add<Label>({}, text, tone == Tone::Cream ? Theme::Note : Theme::Heading)) {}

void TextButton::SetAffordable(bool affordable) {
    interactable = affordable;
    plate_.visible = !affordable;
    const TextStyle style = affordable ? Theme::Heading : Theme::Value.Colored(ColorHelper::RedColor);
    // Keeps the present text size, which Arrange has fitted to the button; the styles bring sizes
    // of their own.
    label.SetStyle(style.Sized(label.Style().size));
}

void TextButton::Arrange() {
    PlainButton::Arrange();
    const Vec2 room = Bounds().Size();
    // A button 150 high gets text of 54 and an icon of 81, and keeps 60 of its width free. The
    // upper limits stop this growth on taller buttons. Text and icon are sized before FitWidth,
    // which measures the row with them.
    SetTextSize(label, std::min(62.0F, std::round(room.y * 0.36F)));
    icon.size = Vec2{1, 1} * std::min(96.0F, room.y * 0.54F);
    content_.position.y = -room.y * 0.055F;
    FitWidth(content_, room.x - std::min(64.0F, room.y * 0.4F));
}

PriceTag::PriceTag(Stage& stage, std::string_view iconSprite, const std::string& amountName)
    : Image(stage, "ui/pill"),
      content_(Add<Row>({.anchor = Anchors::Center})),
      icon(content_.Add<Image>({}, iconSprite)),
      amount(content_.Add<Label>({.name = amountName}, "", Theme::OnDark)) {
    size = {340, 80};
}

void PriceTag::SetAffordable(bool affordable) {
    SetSprite(affordable ? "ui/pill" : ShortOfMoneyPill);
    amount.SetColor(affordable ? Theme::White : ColorHelper::RedColor);
}

void PriceTag::Arrange() {
    const Vec2 room = Bounds().Size();
    // Everything follows the height: at 80 the border scale is 1, the text 50, the gap 8, and 40
    // of the width stays free. FitWidth comes last because it measures the result.
    borderScale = room.y / 80;
    SetTextSize(amount, std::round(room.y * 0.62F));
    icon.size = Vec2{0.88F, 0.76F} * room.y;
    content_.gap = room.y * 0.1F;
    FitWidth(content_, room.x - room.y * 0.5F);
}

BuyButton::BuyButton(Stage& stage, std::string_view text, std::string_view currencySprite, const std::string& priceName)
    : PlainButton(stage, Tone::Green),
      label(Add<Label>({.at = {0, 62}, .size = {-70, 84}, .anchor = Anchors::TopEdge}, text, Theme::Title.Sized(60))),
      price(Add<PriceTag>({.at = {0, -84}, .anchor = Anchors::Bottom}, currencySprite, priceName)) {
    size = {680, 236};
}

void BuyButton::SetAffordable(bool affordable) {
    interactable = affordable;
    // The tag is a node of its own that does not follow `interactable`, so it has to be told.
    price.SetAffordable(affordable);
}

Medal::Medal(Stage& stage, Tone tone, std::string_view iconSprite)
    : Image(stage, Toned("ui/badge", tone)), icon(Add<Image>({.at = {0, -3}, .size = {88, 88}}, iconSprite)) {}

StatRow::StatRow(Stage& stage, const std::string& prefix, Tone tone, std::string_view iconSprite, std::string_view text)
    : Image(stage, "ui/card"),
      caption(Add<Label>({.at = {176, -36}, .size = {440, 48}, .anchor = Anchors::Left, .pivot = Pivots::Left}, text,
                         Theme::Note.Aligned(Align::Left))),
      value(Add<Label>(
          {.name = prefix + "Text", .at = {176, 22}, .size = {440, 72}, .anchor = Anchors::Left, .pivot = Pivots::Left},
          "", Theme::Value.Aligned(Align::Left))),
      gainChip(Add<Image>({.at = {-166, -2}, .size = {272, 84}, .anchor = Anchors::Right}, "ui/chip-green")),
      gain(gainChip.Add<Label>({.name = prefix + "GainText", .size = {240, 70}}, "",
                               Theme::Value.Sized(48).Colored(Theme::Gain))) {
    size = {Theme::ContentWidth, 168};
    // The medal's middle is at 88 and it is 132 wide, so it ends at 154, which leaves 22 before
    // the texts at 176.
    Add<Medal>({.at = {88, -6}, .anchor = Anchors::Left}, tone, iconSprite);
}

void StatRow::SetGain(std::string_view text) {
    // Any digit but 0 counts as growth: "+0.5" does, "+0.0" and an empty text do not. The text is
    // searched as it will be shown, so a gain that is rounded to zero is faint too.
    const bool grows = text.find_first_of("123456789") != std::string_view::npos;
    gain.SetText(text);
    gain.SetColor(grows ? Theme::Gain : Theme::Faint);
    gainChip.SetSprite(grows ? "ui/chip-green" : "ui/chip-faint");
}

// The red ribbon's sprite has no tone in its name, so it must not go through Toned.
Ribbon::Ribbon(Stage& stage, std::string_view text, Tone tone)
    : Image(stage, tone == Tone::Red ? "ui/ribbon" : Toned("ui/ribbon", tone)),
      label(Add<Label>({.at = {0, 44}, .size = {-170, 70}, .anchor = Anchors::TopEdge}, text, Theme::Heading)) {
    size = {720, 112};
}

// The rays are added before the picture so that they turn behind it. They get no size here, since
// Arrange sets it.
Showcase::Showcase(Stage& stage, std::string_view pictureSprite, Tone tone)
    : Image(stage, Toned("ui/offer", tone)),
      rays_(Add<Image>({.anchor = Anchors::Center}, "fx/rays")),
      picture(Add<Image>({.at = {0, -4}, .size = {-60, -60}, .anchor = Anchors::Fill}, pictureSprite)) {
    size = {Theme::ContentWidth, 500};
    rays_.GetAnimator().Play("turn");
    picture.GetAnimator().Play("float");
}

void Showcase::SetTone(Tone tone) {
    SetSprite(Toned("ui/offer", tone));
}

void Showcase::Arrange() {
    const Vec2 room = Bounds().Size();
    // A square on the shorter side keeps the rays round whatever the shape of the plate: 500 on
    // one that is 500 high and wider than that.
    rays_.size = Vec2{1, 1} * std::min(room.x, room.y);
}

Image& AddAlert(Node& parent, const Place& place, std::string_view sprite) {
    return AddMoving(parent, place, sprite, "throb");
}

Image& AddFreeSticker(Node& parent, const Place& place, std::string_view sprite) {
    auto& sticker = parent.Add<Image>(place, sprite);
    // A child of the sticker, so the word wiggles along with the starburst.
    sticker.Add<Label>({.size = {116, 60}}, "FREE", Theme::Heading);
    sticker.GetAnimator().Play("wiggle");
    return sticker;
}

Label& AddParagraph(Node& parent, const std::string& name, std::string_view text, int lines) {
    // Each line is allowed 1.36 times the text size, so three lines of a size of 50 would get 204.
    // The width leaves 20 free on either side.
    const Vec2 room{Theme::ContentWidth - 40, static_cast<float>(lines) * Theme::Body.size * 1.36F};
    return parent.Add<Label>({.name = name, .size = room}, text, Theme::Body);
}

Label& AddInfoStrip(Node& parent, const std::string& name, std::string_view text, int lines) {
    // One line makes the strip 104 high, two make it 164.
    auto& plate = parent.Add<Image>({.size = {Theme::ContentWidth, 44 + 60 * static_cast<float>(lines)}}, "ui/pill");
    // Darker than other pills, because the blue of rare things is written on it.
    plate.Add<Image>({.size = {-14, -14}, .anchor = Anchors::Fill, .tint = Theme::Night}, "ui/plate", 0.8F);
    // Returns the label and not the strip, as the text is what callers fill in; to move or hide
    // the whole, go through its parent.
    return plate.Add<Label>({.name = name, .at = {0, -2}, .size = {-70, -20}, .anchor = Anchors::Fill}, text,
                            Theme::OnDark.Sized(42));
}

}  // namespace lw
