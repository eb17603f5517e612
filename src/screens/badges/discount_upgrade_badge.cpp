/*
 * Offers the discount, counts it down and ends it. The effects hang on the state: its subscriber
 * starts or drops the one-second timer, redraws the badge and publishes the state to the
 * preference and the player's data. The time left is worked out afresh from the saved finish time,
 * so a discount can go on after a restart.
 */
#include "screens/badges/discount_upgrade_badge.hpp"

#include "core/game/game_controller.hpp"
#include "core/player/player_data.hpp"
#include "core/player/player_prefs_helper.hpp"
#include "core/state/global_constant.hpp"
#include "core/time/dates.hpp"
#include "core/time/time_text.hpp"
#include "engine/time/scheduler.hpp"
#include "screens/badges/badge_layouts.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"

namespace lw {

using GlobalConstant::DiscountUpgradeDuration;

DiscountUpgradeBadge::DiscountUpgradeBadge(const Services& services, MainSceneLayers& layers,
                                           MainScreenNavigationSystem& hub, GameController& controller)
    : OfferBadge(services, BuildDiscountBadgeLayout(layers), [&hub] { hub.ShowDiscountUpgradePopup(); }),
      controller_(controller) {
    if (SecondsLeft() > 0) ChangeState(BadgeState::active);
    following_ = State().Subscribe([this](BadgeState state) {
        // Assigning an empty Subscription drops the timer, so nothing counts down while the badge
        // is offered or waiting.
        timer_ = IsActive() ? services_.scheduler.Every(1, [this] { CountDown(); }) : Subscription();
        ConfigureView(state);
        Publish(state);
    });
}

void DiscountUpgradeBadge::StartDiscount() {
    // The finish time has to be set before the state, because the redraw that the state sets off
    // reads it through ShareLeft. Saving comes last, so that it takes in both.
    services_.player.CurrentState().discountUpgradeBoosterFinishTime =
        services_.clock.UtcNow() + std::chrono::seconds(DiscountUpgradeDuration);
    ChangeState(BadgeState::active);
    services_.player.SaveCurrentData();
    controller_.ForceSaveData();
}

void DiscountUpgradeBadge::Publish(BadgeState state) {
    PlayerPrefsHelper& prefs = services_.prefs;
    if (prefs.IsDiscountUpgradeBoosterActive() != IsActive()) prefs.SaveDiscountUpgradeBoosterActive(IsActive());
    services_.player.CurrentState().discountUpgradeState.Set(state);
}

void DiscountUpgradeBadge::ConfigureView(BadgeState state) {
    const bool isOffered = state == BadgeState::showing;
    view_.enabled = isOffered;
    view_.SetAlert(isOffered);
    // The percentage stands until the first CountDown, a second later, writes the time over it.
    view_.timerText.SetText(isOffered ? "DISCOUNT!" : "-75%");
    view_.SetProgress(isOffered ? 1 : ShareLeft());
}

void DiscountUpgradeBadge::CountDown() {
    if (SecondsLeft() <= 0) return ChangeState(BadgeState::waiting);
    view_.timerText.SetText(Utils::GenerateShotTimeTextHours(SecondsLeft()));
    view_.SetProgress(ShareLeft());
}

std::int64_t DiscountUpgradeBadge::SecondsLeft() const {
    const auto& end = services_.player.CurrentState().discountUpgradeBoosterFinishTime;
    // Goes below zero once the finish has passed, so callers compare by order and not for equality
    // with zero.
    return end ? Extension::TotalSeconds(*end) - Utils::GetCurrentUtcTime(services_.clock) : 0;
}

float DiscountUpgradeBadge::ShareLeft() const {
    return static_cast<float>(SecondsLeft()) / DiscountUpgradeDuration;
}

}  // namespace lw
