/*
 * Builds the widgets of three message popups, each on a shared popup frame, and hands the
 * presenters references to the ones they must fill or listen to. The rating popup's texts are
 * fixed here, while the info popup's are set at each showing. The reward popup is dressed again
 * for each gift, through ShowUranium or ShowCash, which share Unwrap.
 */
#include "screens/messages/message_layouts.hpp"

#include "engine/animation/particles.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/widgets/moving_pictures.hpp"
#include "shell/widgets/onlookers.hpp"
#include "shell/widgets/popup_frame.hpp"

namespace lw {
namespace {

// Dresses the showcase and sets off the confetti. Up is negative, so a lift of 38 puts the picture
// at y = -38. The position is assigned and not added to, so repeated showings do not make the
// picture climb.
void Unwrap(const InterstitialRewardLayout& layout, std::string_view picture, Tone tone, float lift) {
    layout.showcase.SetTone(tone);
    layout.showcase.picture.SetSprite(picture);
    layout.showcase.picture.position.y = -lift;
    layout.confetti.Play();
}

}  // namespace

RateUsLayout BuildRateUsLayout(Node& root, const AssetsProvider& art) {
    PopupFrame& frame = AddPopupFrame(root, "Having Fun?");
    auto& showcase = frame.body.Add<Showcase>({}, art.Sprite("heroes/rate-us"), Tone::Blue);
    AddTwinkle(showcase, {.anchor = Anchors::Center, .scale = 1.2F});
    AddParagraph(frame.body, {}, "If you enjoy Launchworks, a rating would make our minions' day!");
    auto& answers = frame.body.Add<Row>({}, Theme::Gap);
    // Braced initializers run in the order written, so this order is also the order in which the
    // buttons are added: "Not Now" enters the row before "Rate Us". Designators must follow the
    // order of the struct's fields, so moving a field there means moving its line here.
    return {
        .closeButton = frame.AddCloseButton(),
        .noButton =
            answers.Add<TextButton>({.name = "noButton", .size = Theme::HalfButtonSize}, Tone::Cream, "Not Now"),
        .yesButton = answers.Add<TextButton>({.name = "yesButton", .size = Theme::HalfButtonSize}, Tone::Green,
                                             "Rate Us", "icons/star"),
    };
}

InfoLayout BuildInfoLayout(Node& root) {
    PopupFrame& frame = AddPopupFrame(root, {});
    frame.body.Add<Showcase>({.size = {Theme::ContentWidth, 420}}, "heroes/info", Tone::Gold);
    Label& text = AddParagraph(frame.body, "text", {}, 4);
    auto& button = frame.body.Add<TextButton>({.name = "button"}, Tone::Green, "");
    button.label.name = "cta";
    // Matched by position to the fields of InfoLayout. Three of the four are labels, so the
    // compiler would not notice if two of them were swapped.
    return {frame.title, text, button, button.label};
}

void InterstitialRewardLayout::ShowUranium() const {
    Unwrap(*this, "shop/uranium-medium", Tone::Teal, 38);
}

void InterstitialRewardLayout::ShowCash(const AssetsProvider& art) const {
    // Unlike the uranium picture, the cash picture is looked up through the assets provider, and
    // the tone depends on the location: purple on the Moon, green elsewhere.
    Unwrap(*this, art.Sprite("shop/cash-minutes"), art.Location() == LocationType::Moon ? Tone::Purple : Tone::Green,
           18);
}

InterstitialRewardLayout BuildInterstitialRewardLayout(Node& root, const AssetsProvider& art) {
    PopupFrame& frame = AddPopupFrame(root, "A Gift for You!", Theme::Header::Reward);
    AddOnlookers(frame, art.Location());
    // The picture and tone given here are replaced whenever a gift is drawn.
    auto& showcase = frame.body.Add<Showcase>({.size = {Theme::ContentWidth, 560}}, "", Tone::Green);
    showcase.picture.name = "icon";
    showcase.picture.size = {-200, -190};
    AddParagraph(frame.body, {}, "Thanks for waiting, Boss!", 1);
    // The collect button is added to the body only here, after the showcase and the paragraph,
    // because these initializers run in the order written.
    return {
        .cancelButton = frame.AddCloseButton("cancelButton"),
        .showcase = showcase,
        .confetti = frame.AddForeground().Add<Particles>({.at = {0, 420}, .scale = 1.5F}, "confetti"),
        .amount = showcase.Add<Label>({.name = "amount", .at = {0, -92}, .size = {700, 120}, .anchor = Anchors::Bottom},
                                      "", Theme::Hero),
        .closeButton = frame.body.Add<TextButton>({.name = "closeButton"}, Tone::Green, "Collect"),
    };
}

}  // namespace lw
