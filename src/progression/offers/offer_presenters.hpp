#pragma once

#include "progression/offers/offer_layouts.hpp"

namespace lw {

/// An offer's entry in the shop, which is there while the offer is not owned.
class OfferEntryPresenter : Pinned {
public:
    OfferEntryPresenter(const Services& services, OwnedOffers& offers, OfferType offer, Node& shelf);

private:
    Subscriptions subscriptions_;
};

/// An offer's own screen. It closes when the offer is owned, however that came about.
class OfferScreenPresenter : Pinned {
public:
    OfferScreenPresenter(const Services& services, OwnedOffers& offers, OfferType offer);

private:
    void OnShow();
    void ShowTimeLeft();
    void CloseIfOwned();
    void Close();
    void Take();

    const Services& services_;
    OwnedOffers& offers_;
    OfferType offer_;
    Screen<>& screen_;
    OfferScreenLayout view_;
    Subscriptions subscriptions_;
};

/// The shop's way to the instant-cash offer.
class SpecialOfferInstantCashPresenter : Pinned {
public:
    SpecialOfferInstantCashPresenter(const ShopContext& context, Node& shelf);

private:
    Subscriptions subscriptions_;
};

}  // namespace lw
