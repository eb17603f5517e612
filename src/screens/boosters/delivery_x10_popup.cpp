/*
 * Builds the faster delivery popup on a screen that belongs to the navigation, and hands the view
 * to a StackedBoosterOffer along with the booster, its remaining time and the texts. What is left
 * here is the opening and closing. The view has to be built before the offer that takes it.
 */
#include "screens/boosters/delivery_x10_popup.hpp"

#include "core/player/player_data.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"

namespace lw {

DeliveryX10Popup::DeliveryX10Popup(const Services& services, MainScreenNavigationSystem& hub,
                                   GameController& controller, AdsRewardSpawner& rain)
    : view_(BuildDeliveryX10Layout(hub.deliveryX10Popup.Root(), services.art)),
      offer_(services, view_, controller, rain,
             {.booster = X10DeliveryBooster,
              .timeLeft = services.player.CurrentState().x10DeliveryTimeLeft,
              .placement = EventKeys::get_delivery_x10,
              .rain = RewardItemType::X10Delivery,
              .invitation = GlobalConstant::X10DeliveryInfo1,
              .capReached = GlobalConstant::X10DeliveryInfo2}) {
    Screen<>& screen = hub.deliveryX10Popup;
    // The view is built once and used for every opening, so the ad button is brought up to date on
    // each show.
    subscriptions_ += screen.OnShowCallback.Subscribe([this] { offer_.RefreshAdButton(); });
    subscriptions_ += screen.CloseOnBackgroundTap();
    subscriptions_ +=
        view_.closeButton.clicked.Subscribe([&screen, &ads = services.ads] { screen.CloseWithInterstitial(ads); });
}

}  // namespace lw
