/*
 * Lists the widgets that each message popup's presenter may touch, as references which the
 * matching Build function binds once and which cannot be pointed elsewhere.
 */
#pragma once

namespace lw {

class AssetsProvider;
class Button;
class Label;
class Node;
class Particles;
class Showcase;

struct RateUsLayout {
    Button& closeButton;
    Button& noButton;
    Button& yesButton;
};

RateUsLayout BuildRateUsLayout(Node& root, const AssetsProvider& art);

struct InfoLayout {
    Label& title;
    Label& text;
    Button& button;
    // The label inside `button`, not a widget of its own.
    Label& cta;
};

InfoLayout BuildInfoLayout(Node& root);

struct InterstitialRewardLayout {
    /// Dresses the showcase for the gift, and unwraps it.
    void ShowUranium() const;
    // Can be const though it changes the widgets, because the struct holds only references to
    // them.
    void ShowCash(const AssetsProvider& art) const;

    // Leaves the popup just as closeButton does, with the gift paid.
    Button& cancelButton;
    Showcase& showcase;
    Particles& confetti;
    Label& amount;
    Button& closeButton;
};

InterstitialRewardLayout BuildInterstitialRewardLayout(Node& root, const AssetsProvider& art);

}  // namespace lw
