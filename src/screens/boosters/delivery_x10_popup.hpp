#pragma once

#include "screens/boosters/stacked_booster_offer.hpp"

namespace lw {

class MainScreenNavigationSystem;

/// Lets every porter carry ten times as much, for two hours an ad. The badge follows the booster by itself.
class DeliveryX10Popup : Pinned {
public:
    DeliveryX10Popup(const Services& services, MainScreenNavigationSystem& hub, GameController& controller,
                     AdsRewardSpawner& rain);

private:
    StackedBoosterLayout view_;
    StackedBoosterOffer offer_;
    Subscriptions subscriptions_;
};

}  // namespace lw
