#pragma once

#include "progression/offers/offer_description.hpp"

namespace lw {

class Button;
class TextButton;

/// An offer's banner in the shop. All of it but the button on it is `offerButton`.
struct OfferEntryLayout {
    Button& offerButton;
    TextButton& takeButton;
    /// Null for an offer without a countdown.
    Label* timeLeft;
};

struct OfferScreenLayout {
    Node& panel;
    Button& closeButton;
    Button& takeButton;
    Label* timeLeft;
};

struct OfferInstantCashLayout {
    static constexpr Vec2 SlotSize{(Theme::ContentWidth - Theme::Gap) / 2, 520};

    Button& closeButton;
    Label& cashAmountPerDay;
    Button& takeButton;
    Node& slots;
};

OfferEntryLayout BuildOfferEntryLayout(Node& shelf, const OfferDescription& offer);
/// Here the button on the banner is `viewButton`: it opens the offer as well.
OfferEntryLayout BuildSpecialOfferLayout(Node& shelf, const OfferDescription& offer);
OfferScreenLayout BuildOfferScreenLayout(Node& root, const OfferDescription& offer);
OfferInstantCashLayout BuildOfferInstantCashLayout(Node& root, const OfferDescription& offer);

}  // namespace lw
