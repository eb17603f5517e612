/*
 * Names the widgets of the success popup that are filled or listened to after building; they are
 * references into the popup's tree, so they are valid only as long as that tree.
 */
#pragma once

#include "shell/widgets/theme.hpp"

namespace lw {

class Button;
class Image;
class Particles;
class PopupFrame;
class TextButton;

struct SuccessPurchaseLayout {
    PopupFrame& frame;
    Button& cancelButton;
    Label& description;
    Image& plate;
    Image& background;
    Image& icon;
    Image& currencyIcon;
    Image& durationIcon;
    Label& amount;
    Node& freeNotice;
    Label& info;
    TextButton& closeButton;
    Particles& confetti;
};

SuccessPurchaseLayout BuildSuccessPurchaseLayout(Node& root);

}  // namespace lw
