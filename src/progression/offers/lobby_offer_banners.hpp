#pragma once

#include <vector>

#include "progression/offers/lobby_offer_banners_layout.hpp"

namespace lw {

class MainSceneLayers;

/// The carousel over the floor: it shows the offers that are still to be had, one after the other.
class LobbyOfferBanners : Pinned {
public:
    LobbyOfferBanners(const Services& services, MainSceneLayers& layers, OwnedOffers& offers);

private:
    struct LobbyOfferBanner {
        OfferType offerType;
        RoundBadge& button;
    };

    void AddBanner(OfferType offer);
    void SetAvailable(bool available);
    /// Drops the offers that are owned and moves on by one banner.
    void CheckBannersAmount();

    const Services& services_;
    OwnedOffers& offers_;
    LobbyOfferBannersLayout view_;
    std::vector<LobbyOfferBanner> banners_;
    std::vector<Image*> points_;
    /// The one to show next, counted among those that are on offer.
    int currentBannerId_ = 0;
    Subscription timer_;
    Subscriptions subscriptions_;
};

}  // namespace lw
