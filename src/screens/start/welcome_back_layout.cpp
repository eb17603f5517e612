/*
 * Builds the popup's node tree in one pass, from the hero picture down to two cards that stand
 * side by side, one for the plain amount and one for the multiplied one. The helpers each add one
 * piece and return the node that is needed later. The amounts and the time stay without values
 * here, and the references in the returned layout are how the popup fills them and hears the
 * buttons.
 */
#include "screens/start/welcome_back_layout.hpp"

#include "shell/assets/assets_provider.hpp"
#include "shell/widgets/ads_button_helper.hpp"
#include "shell/widgets/moving_pictures.hpp"
#include "shell/widgets/popup_frame.hpp"

namespace lw {
namespace {

constexpr float ChoiceWidth = Theme::HalfButtonSize.x;

// Returns an empty node 90 off the showcase's centre instead of the showcase itself, since the
// caller needs just a point for the bills to start from.
Node& AddHero(Node& body, const AssetsProvider& art) {
    auto& showcase = body.Add<Showcase>({}, art.Sprite("heroes/welcome-back"), Tone::Blue);
    AddTwinkle(showcase, {.anchor = Anchors::Center, .scale = 1.2F});
    return showcase.Add({.at = {0, 90}, .anchor = Anchors::Center});
}

Label& AddTimeAway(Node& body) {
    auto& row = body.Add<Row>({}, 20);
    row.Add<Label>({}, "You were away for", Theme::Note.Sized(42));
    Label& time = row.Add<PriceTag>({.size = {400, 76}}, "icons/clock", "timeSpentText").amount;
    AddParagraph(body, {}, "Your minions kept the lines running!", 1);
    return time;
}

Node& AddChoiceCard(Node& row, std::string_view sprite) {
    return row.Add<Image>({.size = {ChoiceWidth, 372}}, sprite);
}

// The 48 taken off the card's width leaves 24 on either side, the same as for the button below.
Label& AddAmount(Node& card, const AssetsProvider& art, const std::string& name) {
    const Place place{.at = {0, 112}, .size = {ChoiceWidth - 48, 108}, .anchor = Anchors::Top};
    return card.Add<PriceTag>(place, art.CashIcon(), name).amount;
}

Place ChoiceButton(std::string name) {
    return {.name = std::move(name), .at = {0, -104}, .size = {ChoiceWidth - 48, 156}, .anchor = Anchors::Bottom};
}

}  // namespace

WelcomeBackLayout BuildWelcomeBackLayout(Node& root, const AssetsProvider& art) {
    PopupFrame& frame = AddPopupFrame(root, "Welcome Back!", Theme::Header::Reward);
    Node& cashImage = AddHero(frame.body, art);
    Label& timeSpentText = AddTimeAway(frame.body);
    auto& choices = frame.body.Add<Row>({}, Theme::Gap);
    Node& plain = AddChoiceCard(choices, "ui/well");
    Node& multiplied = AddChoiceCard(choices, "ui/offer-gold");
    // The fields are references, so all of them have to be bound here. Braces evaluate in order,
    // which puts each amount into its card before the button.
    const WelcomeBackLayout layout{
        .cashImage = cashImage,
        .timeSpentText = timeSpentText,
        .earningAmountText = AddAmount(plain, art, "earningAmountText"),
        .actionButton = plain.Add<TextButton>(ChoiceButton("actionButton"), Tone::Green, "Collect"),
        .earningAdsAmountText = AddAmount(multiplied, art, "earningAdsAmountText"),
        .adsButton = multiplied.Add<AdButton>(ChoiceButton("adsButton"), "Collect"),
    };
    // The factor is part of this picture, so it has to agree with the one the popup multiplies by.
    AddMoving(multiplied, {.at = {-24, 22}, .anchor = Anchors::TopRight, .scale = 0.85F, .rotation = 10}, "rewards/x7",
              "throb");
    return layout;
}

}  // namespace lw
