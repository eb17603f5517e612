/*
 * Builds the widgets of the success popup once and hands back references to those that change or
 * are listened to later. The title, the texts around the good and its pictures start empty,
 * because the presenter fills them on each show.
 */
#include "progression/shop/success_purchase_layout.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/particles.hpp"
#include "shell/widgets/moving_pictures.hpp"
#include "shell/widgets/popup_frame.hpp"

namespace lw {

namespace {

// Returns the pill, so hiding it hides its label and its sticker as well.
Node& AddFreeNotice(Node& body) {
    auto& notice = body.Add<Image>({.name = "freeNotice", .size = {Theme::ContentWidth, 104}}, "ui/pill");
    notice.Add<Label>({.at = {70, 0}, .size = {720, 70}}, "A gift: you paid <color=#B0F566>nothing</color> for it",
                      Theme::OnDark);
    AddFreeSticker(notice, {.at = {84, -8}, .anchor = Anchors::Left, .rotation = -12});
    return notice;
}

}  // namespace

SuccessPurchaseLayout BuildSuccessPurchaseLayout(Node& root) {
    PopupFrame& frame = AddPopupFrame(root, "", Theme::Header::Reward);
    Label& description = AddParagraph(frame.body, "description", "", 1);

    auto& plate = frame.body.Add<Image>({.size = {Theme::ContentWidth, 640}});
    Node& stage = plate.Add({.at = {0, -32}});
    auto& background = stage.Add<Image>({.at = {0, -20}, .size = {520, 520}});
    // Started once, here: a later show swaps this picture's sprite but does not start its
    // animation again.
    background.GetAnimator().Play("turn");
    auto& icon = stage.Add<Image>({.scale = 1.5F});
    AddTwinkle(stage, {.scale = 1.3F});
    auto& amountRow = plate.Add<Row>({.at = {0, -96}, .anchor = Anchors::Bottom}, 16);

    // The initialisers run from top to bottom and each Add creates a child, so their order is also
    // the order of the children: currency icon, clock and number in the amount row, then free
    // notice, info and button in the body. Reordering the struct's fields forces the same change
    // here and moves the widgets.
    const SuccessPurchaseLayout layout{
        .frame = frame,
        .cancelButton = frame.AddCloseButton("cancelButton"),
        .description = description,
        .plate = plate,
        .background = background,
        .icon = icon,
        .currencyIcon = amountRow.Add<Image>({.size = {104, 96}}),
        .durationIcon = amountRow.Add<Image>({.name = "durationIcon", .size = {92, 92}}, "icons/clock"),
        .amount = amountRow.Add<Label>({.name = "amount"}, "", Theme::Hero.Sized(96)),
        .freeNotice = AddFreeNotice(frame.body),
        .info = AddParagraph(frame.body, "info", "", 1),
        .closeButton = frame.body.Add<TextButton>({.name = "closeButton"}, Tone::Green, ""),
        .confetti = frame.Add<Particles>({.at = {0, -100}}, "confetti"),
    };
    layout.closeButton.label.name = "receiveButtonText";
    return layout;
}

}  // namespace lw
