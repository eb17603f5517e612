#pragma once

#include "screens/boosters/stacked_booster_offer.hpp"

namespace lw {

class MainScreenNavigationSystem;
class TabBarScreensNavigationSystem;

/// The tab that doubles the income for two hours an ad. The strip opens it as a popup.
class TimeBoosterScreenPresenter : Pinned {
public:
    TimeBoosterScreenPresenter(const Services& services, MainScreenNavigationSystem& hub,
                               TabBarScreensNavigationSystem& tabs, GameController& controller, AdsRewardSpawner& rain);

private:
    StackedBoosterLayout view_;
    StackedBoosterOffer offer_;
    Subscriptions subscriptions_;
};

}  // namespace lw
