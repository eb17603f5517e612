/*
 * Builds the node trees for the offers' shop banners, their full screens and the instant-cash
 * popup. Small helpers add the parts these share, and each public builder returns references to
 * the few nodes that a presenter will fill or listen to. The nodes belong to the tree, so a
 * returned layout is a cheap handle that can be copied. Nothing here subscribes to clicks or
 * refreshes a text later.
 */
#include "progression/offers/offer_layouts.hpp"

#include "engine/animation/animator.hpp"
#include "progression/shop/shop_layout.hpp"
#include "shell/widgets/moving_pictures.hpp"
#include "shell/widgets/popup_frame.hpp"

namespace lw {
namespace {

constexpr std::string_view TakeForFree = "Take for Free";

/// The offer's picture, floating before rays at the left end of a banner.
void AddBannerPicture(Node& banner, const OfferDescription& offer) {
    Node& spot = banner.Add({.at = {178, -4}, .anchor = Anchors::Left});
    AddMoving(spot, {.size = {320, 320}}, "fx/rays", "turn");
    // The last argument follows the tone's number, so tone 2 passes 0.8. Reordering Tone would
    // change what each banner passes.
    AddMoving(spot, {.scale = 0.94F}, offer.picture, "float", static_cast<float>(offer.tone) * 0.4F);
}

// The place is a copy whose anchor and pivot are overwritten here, whatever the caller set. With
// both on the left, x is where the text starts, so labels of different widths line up.
Label& AddLeftLabel(Node& parent, Place place, std::string_view text, const TextStyle& style) {
    place.anchor = Anchors::Left;
    place.pivot = Pivots::Left;
    return parent.Add<Label>(place, text, style.Aligned(Align::Left));
}

void AddPerkLines(Node& banner, const OfferDescription& offer) {
    // Lines are 64 apart, which puts three perks at -28, 36 and 100. A fourth would land at 164 on
    // a banner that is 340 high.
    float y = -28;
    for (const auto& perk : offer.perks) {
        banner.Add<Image>({.at = {376, y}, .size = {56, 56}, .anchor = Anchors::Left}, perk.icon);
        AddLeftLabel(banner, {.name = "perkText", .at = {414, y}, .size = {336, 52}}, perk.text, Theme::Tag);
        y += 64;
    }
}

void AddPerkCard(Node& body, const OfferDescription::Perk& perk, Tone tone) {
    auto& card = body.Add<Image>({.size = {Theme::ContentWidth, 140}}, "ui/card");
    card.Add<Medal>({.at = {84, -6}, .anchor = Anchors::Left, .scale = 0.84F}, tone, perk.icon);
    AddLeftLabel(card, {.name = "perkText", .at = {168, -6}, .size = {720, 80}}, perk.text, Theme::Value.Sized(52));
}

// Null tells the presenters that there is no time to show, so they must check the pointer before
// writing to it.
Label* AddCountdown(Node& parent, const OfferDescription& offer, const Place& place) {
    if (!offer.hasCountdown) return nullptr;
    return &parent.Add<PriceTag>(place, "icons/clock", "timeLeft").amount;
}

TextButton& AddTakeButton(Node& parent, const OfferDescription& offer, Place place, std::string_view text) {
    // Replaces any name given in the place, so each offer's button can be told apart: "x2Forever"
    // becomes "x2ForeverTakeButton".
    place.name = offer.name + "TakeButton";
    auto& button = parent.Add<TextButton>(place, Tone::Green, text);
    button.GetAnimator().Play("beckon");
    return button;
}

}  // namespace

OfferEntryLayout BuildOfferEntryLayout(Node& shelf, const OfferDescription& offer) {
    auto& banner = shelf.Add<Button>({.name = offer.name + "OfferButton", .size = {ShopLayout::Width, 340}});
    banner.culled = true;
    banner.SetFace(Toned("ui/offer", offer.tone));
    AddBannerPicture(banner, offer);
    AddLeftLabel(banner, {.at = {348, -106}, .size = {650, 80}}, offer.title, Theme::Title.Sized(60));
    AddPerkLines(banner, offer);
    return {
        .offerButton = banner,
        .takeButton = AddTakeButton(banner, offer,
                                    {.at = {-146, -96}, .size = {236, 130}, .anchor = Anchors::BottomRight}, "Free"),
        .timeLeft =
            AddCountdown(banner, offer, {.at = {-146, -200}, .size = {236, 56}, .anchor = Anchors::BottomRight}),
    };
}

OfferEntryLayout BuildSpecialOfferLayout(Node& shelf, const OfferDescription& offer) {
    const OfferEntryLayout entry = BuildOfferEntryLayout(shelf, offer);
    // The entry is const, but its members are references, so the nodes behind them can still be
    // changed. The button from the shared builder is renamed, recoloured and relabelled in place.
    entry.takeButton.name = "viewButton";
    entry.takeButton.SetTone(Tone::Blue);
    entry.takeButton.label.SetText("View");
    return entry;
}

OfferScreenLayout BuildOfferScreenLayout(Node& root, const OfferDescription& offer) {
    PopupFrame& frame = AddPopupFrame(root, offer.title, offer.tone);
    auto& showcase = frame.body.Add<Showcase>({}, offer.picture, offer.tone);
    AddTwinkle(showcase, {.scale = 1.2F});
    // A gold offer gets the plain starburst and the others the gold one, so the sticker does not
    // repeat the offer's tone.
    AddFreeSticker(showcase, {.at = {-116, 112}, .anchor = Anchors::TopRight, .rotation = 12},
                   offer.tone == Tone::Gold ? "ui/starburst" : "ui/starburst-gold");
    Label* timeLeft = AddCountdown(frame.body, offer, {.size = {520, 84}});
    for (const auto& perk : offer.perks) AddPerkCard(frame.body, perk, offer.tone);
    // Braced values are evaluated from left to right, so the take button joins the body last,
    // after the perk cards.
    return {frame, frame.AddCloseButton(), AddTakeButton(frame.body, offer, {}, TakeForFree), timeLeft};
}

OfferInstantCashLayout BuildOfferInstantCashLayout(Node& root, const OfferDescription& offer) {
    PopupFrame& frame = AddPopupFrame(root, offer.title, offer.tone);
    auto& headline = frame.body.Add<Image>({.size = {Theme::ContentWidth, 400}}, Toned("ui/offer", Tone::Gold));
    AddBannerPicture(headline, offer);
    Node& side = headline.Add({.at = {-306, 0}, .anchor = Anchors::Right});
    // Needs at least one perk, since front() on an empty list is undefined.
    side.Add<Label>({.at = {0, -136}, .size = {540, 64}}, offer.perks.front().text, Theme::Heading);
    // The cash label starts empty and the popup fills it at each show. Two slots and the gap
    // between them take up the content width exactly: a width of 1000 with a gap of 20 would give
    // slots of 490.
    return {
        .closeButton = frame.AddCloseButton(),
        .cashAmountPerDay =
            side.Add<Label>({.name = "cashAmountPerDay", .at = {0, -44}, .size = {540, 110}}, "", Theme::Hero),
        .takeButton = AddTakeButton(side, offer, {.at = {0, 96}, .size = {520, 140}}, TakeForFree),
        .slots = frame.body.Add<Grid>({}, 2, OfferInstantCashLayout::SlotSize, Vec2{Theme::Gap, Theme::Gap}),
    };
}

}  // namespace lw
