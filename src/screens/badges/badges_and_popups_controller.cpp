/*
 * Runs an endless cycle of waiting, choosing an offer and presenting it. The first wait starts
 * once the bottom panel is available; SelectAndShowBadge then presents one of two badges, or turns
 * to the time booster if neither suits. A presentation ends when its time is up or when a badge
 * becomes active, and both ways lead through EndPresentation into the next wait. The current step
 * is held in timer_, so each step replaces the one before.
 */
#include "screens/badges/badges_and_popups_controller.hpp"

#include "core/delivery/delivery_system.hpp"
#include "core/player/player_data.hpp"
#include "core/player/player_prefs_helper.hpp"
#include "engine/time/scheduler.hpp"
#include "screens/badges/offer_badge.hpp"
#include "screens/tabs/tab_bar_screens_navigation_system.hpp"
#include "screens/tutorial/tutor_screen_controller.hpp"

namespace lw {
namespace {

// The wait before an offer and the length of its presentation, in seconds. An offer that is left
// unanswered takes 240 in all.
constexpr int ToShowTime = 180;
constexpr int ActivityTime = 60;
/// With the money for more upgrades than this, the player is offered faster delivery.
constexpr int PlentyOfUpgrades = 5;
/// With more lines than this, the discount always suits.
constexpr int FewLines = 4;

}  // namespace

BadgesAndPopupsController::BadgesAndPopupsController(const Services& services, OfferBadge& deliveryX10Badge,
                                                     OfferBadge& discountUpgradeBadge, DeliverySystem& delivery,
                                                     TabBarScreensNavigationSystem& tabs,
                                                     const TutorScreenController& tutor)
    : services_(services),
      delivery_(delivery),
      tabs_(tabs),
      tutor_(tutor),
      deliveryX10_{deliveryX10Badge},
      discount_{discountUpgradeBadge} {
    subscriptions_ += WhenTrue(services.player.IsBottomPanelAvailable(), [this] { StartTimerToShowBadge(); });
    for (const OfferBadge* badge : {&deliveryX10Badge, &discountUpgradeBadge}) {
        subscriptions_ += badge->State().Changed().Subscribe([this](BadgeState state) {
            if (state == BadgeState::active) EndPresentation();
        });
    }
}

void BadgesAndPopupsController::StartTimerToShowBadge() {
    timer_ = services_.scheduler.After(ToShowTime, [this] { SelectAndShowBadge(); });
}

void BadgesAndPopupsController::SelectAndShowBadge() {
    if (Offer* offer = SelectOffer()) return Present(*offer);
    OfferTimeBooster();
    StartTimerToShowBadge();
}

BadgesAndPopupsController::Offer* BadgesAndPopupsController::SelectOffer() {
    const bool canX10 = !deliveryX10_.badge.IsActive() && NeedToShowDeliveryX10Badge();
    const bool canDiscount = !discount_.badge.IsActive() && NeedToShowUpgradeDiscountBadge();
    // When both suit, the one that was not presented last wins. At the start lastDisplayed_ points
    // at the delivery badge, so the discount wins the first such tie.
    if (canDiscount && (!canX10 || lastDisplayed_ == &deliveryX10_)) return &discount_;
    return canX10 ? &deliveryX10_ : nullptr;
}

bool BadgesAndPopupsController::NeedToShowDeliveryX10Badge() const {
    return services_.player.CurrentState().Money() > CheapestPorterUpgrade() * PlentyOfUpgrades;
}

bool BadgesAndPopupsController::NeedToShowUpgradeDiscountBadge() const {
    const GameState& state = services_.player.CurrentState();
    // With a cheapest upgrade of 100 and four open lines, money of 99 suits the discount, 501
    // suits the delivery, and 100 to 500 suits neither.
    return state.Money() < CheapestPorterUpgrade() || state.OpenLinesCount() > FewLines;
}

LargeNumber BadgesAndPopupsController::CheapestPorterUpgrade() const {
    const bool isDiscounted = services_.prefs.IsDiscountUpgradeBoosterActive();
    return std::min(delivery_.GetElevator().GetUpgradeCostPrice(1, isDiscounted),
                    delivery_.DeliveryManPorters().front().GetUpgradeCostPrice(1, isDiscounted));
}

void BadgesAndPopupsController::Present(Offer& offer) {
    lastDisplayed_ = &offer;
    timer_ = services_.scheduler.After(ActivityTime, [this] { EndPresentation(); });
    offer.badge.ChangeState(BadgeState::showing);
    // The counter is read before it grows, so the popup opens by itself on the first show, the
    // third and so on.
    if (offer.showsCounter++ % 2 == 0) offer.badge.OpenPopup();
}

// Leaving the map would take away what its tutorial points at.
void BadgesAndPopupsController::OfferTimeBooster() {
    if (services_.player.CurrentState().adsBoosterTimeLeft.Get() <= 0 && !tutor_.Target())
        tabs_.ShowTimeBoosterScreen();
}

void BadgesAndPopupsController::EndPresentation() {
    // A badge whose booster has started stays active; one that was merely offered goes back to
    // waiting and hides.
    if (!lastDisplayed_->badge.IsActive()) lastDisplayed_->badge.ChangeState(BadgeState::waiting);
    StartTimerToShowBadge();
}

}  // namespace lw
