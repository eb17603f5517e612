#pragma once

#include "core/money/large_number.hpp"
#include "engine/base/pinned.hpp"
#include "engine/signals/subscription.hpp"
#include "shell/services.hpp"

namespace lw {

class DeliverySystem;
class OfferBadge;
class TabBarScreensNavigationSystem;
class TutorScreenController;

/// Every few minutes, presents the ad offer that suits the player's money.
class BadgesAndPopupsController : Pinned {
public:
    BadgesAndPopupsController(const Services& services, OfferBadge& deliveryX10Badge, OfferBadge& discountUpgradeBadge,
                              DeliverySystem& delivery, TabBarScreensNavigationSystem& tabs,
                              const TutorScreenController& tutor);

private:
    struct Offer {
        OfferBadge& badge;
        int showsCounter = 0;
    };

    void StartTimerToShowBadge();
    void SelectAndShowBadge();
    /// Null when neither suits.
    Offer* SelectOffer();
    bool NeedToShowDeliveryX10Badge() const;
    bool NeedToShowUpgradeDiscountBadge() const;
    LargeNumber CheapestPorterUpgrade() const;
    void Present(Offer& offer);
    void OfferTimeBooster();
    void EndPresentation();

    const Services& services_;
    DeliverySystem& delivery_;
    TabBarScreensNavigationSystem& tabs_;
    const TutorScreenController& tutor_;
    Offer deliveryX10_;
    Offer discount_;
    Offer* lastDisplayed_ = &deliveryX10_;
    /// The wait or the presentation; they never run together.
    Subscription timer_;
    Subscriptions subscriptions_;
};

}  // namespace lw
