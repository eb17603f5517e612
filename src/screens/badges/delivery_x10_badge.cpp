/*
 * Shows the faster delivery offer and the time left of its booster on one badge. The player's
 * remaining time drives ShowTimeLeft, which sets the state as well as the view, while a state of
 * showing, set from outside, drives ShowOffer.
 */
#include "screens/badges/delivery_x10_badge.hpp"

#include "core/player/player_data.hpp"
#include "core/time/time_text.hpp"
#include "screens/badges/badge_layouts.hpp"
#include "screens/boosters/stacked_booster.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"

namespace lw {

DeliveryX10Badge::DeliveryX10Badge(const Services& services, MainSceneLayers& layers, MainScreenNavigationSystem& hub)
    : OfferBadge(services, BuildDeliveryX10BadgeLayout(layers, services.art), [&hub] { hub.ShowDeliveryX10Popup(); }) {
    following_ +=
        services.player.CurrentState().x10DeliveryTimeLeft.Subscribe([this](std::int64_t left) { ShowTimeLeft(left); });
    following_ += State().Subscribe([this](BadgeState state) {
        if (state == BadgeState::showing) ShowOffer();
    });
}

void DeliveryX10Badge::ShowTimeLeft(std::int64_t timeLeft) {
    // Only active or waiting can come from here, so the change never leads back into ShowOffer.
    ChangeState(timeLeft > 0 ? BadgeState::active : BadgeState::waiting);
    view_.timerText.SetText(Utils::GenerateLongTimeTextDays(timeLeft));
    view_.SetProgress(X10DeliveryBooster.ShareOfCap(timeLeft));
    view_.SetAlert(X10DeliveryBooster.CanExtend(timeLeft));
}

void DeliveryX10Badge::ShowOffer() {
    view_.timerText.SetText("DELIVERY!");
    view_.SetProgress(1);
}

}  // namespace lw
