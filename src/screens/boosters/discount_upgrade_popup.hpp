#pragma once

#include "screens/boosters/booster_layouts.hpp"
#include "shell/services.hpp"
#include "shell/widgets/ads_button_helper.hpp"

namespace lw {

class AdsRewardSpawner;
class DiscountUpgradeBadge;
class MainScreenNavigationSystem;
class ScreenPresenter;

/// Sells ten minutes of upgrades at a quarter of their price, for an ad.
class DiscountUpgradePopup : Pinned {
public:
    DiscountUpgradePopup(const Services& services, MainScreenNavigationSystem& hub, DiscountUpgradeBadge& badge,
                         AdsRewardSpawner& rain);

private:
    void WatchAd();
    void OnAdsShowed();

    const Services& services_;
    ScreenPresenter& screen_;
    DiscountUpgradeBadge& badge_;
    AdsRewardSpawner& rain_;
    DiscountUpgradeLayout view_;
    AdsButtonHelper adsButtonHelper_;
    Subscription ad_;
    Subscriptions subscriptions_;
};

}  // namespace lw
