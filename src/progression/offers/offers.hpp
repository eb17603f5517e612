/*
 * Ties the offers together around one shared OwnedOffers, which entries, screens and banners use
 * by reference. Construction does all the work: each member builds its nodes and subscribes, and
 * the signals drive everything from then on.
 */
#pragma once

#include "progression/offers/lobby_offer_banners.hpp"
#include "progression/offers/offer_instant_cash_popup.hpp"
#include "progression/offers/offer_presenters.hpp"

namespace lw {

/// All four offers, each with its entry on the shop's shelf, its screen and its banner.
class Offers : Pinned {
public:
    Offers(const ShopContext& context, MainSceneLayers& layers, Node& shelf)
        : owned_(context),
          x2Forever_(context.services, owned_, OfferType::X2Forever, shelf),
          thisMonth_(context.services, owned_, OfferType::ThisMonthOffer, shelf),
          dailyDelivery_(context.services, owned_, OfferType::DailyDelivery, shelf),
          instantCashEntry_(context, shelf),
          instantCashPopup_(context),
          banners_(context.services, layers, owned_) {}

private:
    struct OwnableOffer {
        OwnableOffer(const Services& services, OwnedOffers& offers, OfferType offer, Node& shelf)
            : entry(services, offers, offer, shelf), screen(services, offers, offer) {}

        OfferEntryPresenter entry;
        OfferScreenPresenter screen;
    };

    // Must stay first: members are constructed in this order and destroyed in reverse, so it
    // restores its flags before the entries read them and outlives all that refer to it. The order
    // below also sets the order on the shelf.
    OwnedOffers owned_;
    OwnableOffer x2Forever_;
    OwnableOffer thisMonth_;
    OwnableOffer dailyDelivery_;
    SpecialOfferInstantCashPresenter instantCashEntry_;
    OfferInstantCashPopup instantCashPopup_;
    LobbyOfferBanners banners_;
};

}  // namespace lw
