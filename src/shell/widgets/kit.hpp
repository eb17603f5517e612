#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "shell/widgets/theme.hpp"

namespace lw {

/// The sprite of a widget in a tone: ("ui/button", Green) gives "ui/button-green".
std::string Toned(std::string_view widget, Tone tone);

/// A button with a face and nothing on it. It turns grey while it is not interactable.
class PlainButton : public Button {
public:
    PlainButton(Stage& stage, Tone tone);

    void SetTone(Tone tone);
    void Arrange() override;

private:
    Image& face_;
};

class IconButton : public PlainButton {
public:
    IconButton(Stage& stage, Tone tone, std::string_view iconSprite);

    Image& icon;
};

/// A caption, after an icon if there is one. Both grow and shrink with the button.
class TextButton : public PlainButton {
public:
    TextButton(Stage& stage, Tone tone, std::string_view text, std::string_view iconSprite = {});

    /// For a caption that is a price. One that cannot be paid is red, on a light pill, and takes no taps.
    void SetAffordable(bool affordable);
    void Arrange() override;

private:
    Image& plate_;
    Row& content_;

public:
    Image& icon;
    Label& label;
};

/// An icon and an amount on a dark pill. The amount's node takes the name that is given.
class PriceTag : public Image {
public:
    PriceTag(Stage& stage, std::string_view iconSprite, const std::string& amountName = {});

    /// A price that cannot be paid is red, on a light pill.
    void SetAffordable(bool affordable);
    void Arrange() override;

private:
    Row& content_;

public:
    Image& icon;
    Label& amount;
};

/// A green button with a caption over a price.
class BuyButton : public PlainButton {
public:
    BuyButton(Stage& stage, std::string_view text, std::string_view currencySprite, const std::string& priceName);

    /// Also decides whether the button takes taps.
    void SetAffordable(bool affordable);

    Label& label;
    PriceTag& price;
};

/// An icon on a round plate, 132 wide at scale 1.
class Medal : public Image {
public:
    Medal(Stage& stage, Tone tone, std::string_view iconSprite);

    Image& icon;
};

/// A card with a medal, a figure under its name, and what an upgrade would add.
/// The figures' nodes are named `<prefix>Text` and `<prefix>GainText`.
class StatRow : public Image {
public:
    StatRow(Stage& stage, const std::string& prefix, Tone tone, std::string_view iconSprite, std::string_view text);

    /// A gain of nothing is shown faintly, so that the eye goes to what does grow.
    void SetGain(std::string_view text);

    Label& caption;
    Label& value;
    Image& gainChip;
    Label& gain;
};

/// A section's title on a red ribbon, or on a blue, gold, green or purple one.
class Ribbon : public Image {
public:
    Ribbon(Stage& stage, std::string_view text, Tone tone = Tone::Red);

    Label& label;
};

/// A picture that floats before slowly turning rays, on a coloured plate.
class Showcase : public Image {
public:
    Showcase(Stage& stage, std::string_view pictureSprite, Tone tone);

    void SetTone(Tone tone);
    void Arrange() override;

private:
    Image& rays_;

public:
    Image& picture;
};

/// The throbbing red mark that asks for attention.
Image& AddAlert(Node& parent, const Place& place, std::string_view sprite = "ui/alert");

/// A wiggling starburst that says "FREE".
Image& AddFreeSticker(Node& parent, const Place& place, std::string_view sprite = "ui/starburst");

/// Wrapped ink text across a popup, in room for this many lines.
Label& AddParagraph(Node& parent, const std::string& name, std::string_view text, int lines = 2);

/// A dark strip across a popup, on which a text's coloured words stand out.
Label& AddInfoStrip(Node& parent, const std::string& name, std::string_view text = {}, int lines = 1);

}  // namespace lw
