/*
 * Fills in the terms of the shared booster offer for the profit booster and connects the offer to
 * the tabs. The offer handles the ad and the gauge by itself, while the code here refreshes the ad
 * button when the popup opens, returns to the booster screen after a grant and leaves it on close.
 */
#include "screens/boosters/time_booster_screen_presenter.hpp"

#include "core/player/player_data.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "screens/tabs/tab_bar_screens_navigation_system.hpp"
#include "shell/ads/ads_manager.hpp"

namespace lw {

// The layout is declared before the offer in the class and so is built first, as the offer's
// constructor needs it.
TimeBoosterScreenPresenter::TimeBoosterScreenPresenter(const Services& services, MainScreenNavigationSystem& hub,
                                                       TabBarScreensNavigationSystem& tabs, GameController& controller,
                                                       AdsRewardSpawner& rain)
    : view_(BuildTimeBoosterLayout(hub.timeBoosterPopup.Root(), services.art)),
      offer_(services, view_, controller, rain,
             {.booster = TimeBooster,
              .timeLeft = services.player.CurrentState().adsBoosterTimeLeft,
              .placement = EventKeys::get_boost_x2,
              .rain = RewardItemType::X2,
              .invitation = GlobalConstant::TimeBoosterInfo1,
              .capReached = GlobalConstant::TimeBoosterInfo2}) {
    subscriptions_ += hub.timeBoosterPopup.OnShowCallback.Subscribe([this] { offer_.RefreshAdButton(); });
    // A finished rocket stage may have closed the screen during the ad.
    subscriptions_ += offer_.granted.Subscribe([&tabs] { tabs.ShowTimeBoosterScreen(); });
    // Captures the tabs and the ads by reference, so both must outlive this presenter's
    // subscriptions.
    subscriptions_ += view_.closeButton.clicked.Subscribe([&tabs, &ads = services.ads] {
        tabs.ShowGameScreen();
        ads.ShowInterstitialWithReward(EventKeys::popup_closed);
    });
}

}  // namespace lw
