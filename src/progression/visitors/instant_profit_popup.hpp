#pragma once

#include "progression/visitors/egg_gift.hpp"
#include "progression/visitors/gift_layouts.hpp"
#include "shell/widgets/ads_button_helper.hpp"

namespace lw {

class ScreenPresenter;
class TabBarScreensNavigationSystem;

/// Hands over the egg that the minion has found, Rare or better. An ad opens it at once.
class InstantProfitPopup : Pinned {
public:
    InstantProfitPopup(const Services& services, MainScreenNavigationSystem& hub, TabBarScreensNavigationSystem& tabs,
                       BottomPanelPresenter& bottomPanel);

private:
    void OnShow();
    void WatchAd();
    void Close();

    const Services& services_;
    ScreenPresenter& screen_;
    InstantProfitLayout view_;
    AdsButtonHelper adsButtonHelper_;
    EggGift egg_;
    Subscription ad_;
    Subscriptions subscriptions_;
};

}  // namespace lw
