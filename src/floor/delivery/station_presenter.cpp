/*
 * Binds an upgrade button and a manager to one porter, for either station, with the differences
 * supplied by the description. Follow has to come before UpdateHud and Level, which read the
 * porter through a pointer that is null until then. From then on changes of discount refresh the
 * whole button, and changes of cash just its cash. A change of level is not watched here, so the
 * owner has to call UpdateHud after one.
 */
#include "floor/delivery/station_presenter.hpp"

#include "core/delivery/porter.hpp"
#include "core/player/player_data.hpp"
#include "core/player/player_prefs_helper.hpp"
#include "core/state/global_constant.hpp"
#include "floor/managers/manager_presenter.hpp"
#include "floor/signs/floor_signs.hpp"
#include "shell/analytics/event_reporter.hpp"

namespace lw {

StationPresenter::StationPresenter(const Services& services, const StationLayout& ui, Description description)
    : services_(services), ui_(ui), description_(std::move(description)) {
    subscriptions_ += ui_.upgradeButton.clicked.Subscribe([this] {
        description_.showUpgradePopup();
        ShowOrHideReminder(false);
    });
}

void StationPresenter::Follow(const Porter& porter) {
    porter_ = &porter;
    const GameState& state = services_.player.CurrentState();
    SetUpManager();
    subscriptions_ += state.discountUpgradeState.Subscribe([this] { UpdateHud(); });
    subscriptions_ += state.playerMoney.Subscribe([this] { UpdateButton(); });
}

void StationPresenter::SetUpManager() {
    const bool isHired = porter_->State().is_auto;
    // While the tutorial runs, it decides when the offer appears.
    ui_.manager.visible = isHired || services_.player.CurrentState().IsTutorialFinished();
    // A hired manager gets no offer, so Hire cannot be reached through him again.
    if (isHired) return ui_.manager.SetToActiveState();
    ui_.manager.SetInfo({.price = description_.managerPrice,
                         .onButtonDown = [this] { Hire(); },
                         .description = description_.managerDescription,
                         .managerType = description_.managerType});
}

// Runs from the manager's button. The price is paid before the porter is automated, and the event
// reports the same price.
void StationPresenter::Hire() {
    services_.player.CurrentState().DecrementAmount(description_.managerPrice);
    ui_.manager.SetToActiveState();
    description_.automate();
    services_.reporter.ReportEvent(EventKeys::hired_manager, {{EventKeys::building_type, description_.buildingType},
                                                              {EventKeys::cost, description_.managerPrice.ToString()}});
}

void StationPresenter::UpdateHud() {
    const bool isDiscounted = services_.prefs.IsDiscountUpgradeBoosterActive();
    // Kept for UpgradeCost, which therefore answers as of the last UpdateHud.
    upgradeCost_ = porter_->GetUpgradeCostPrice(1, isDiscounted);
    // At the highest level the button gets no price, while one level below it still shows the cost
    // of the last step. The stored cost is set in both cases.
    const bool isAtTop = Level() >= GlobalConstant::PorterMaxLevel;
    ui_.upgradeButton.SetLevel(Level(), isAtTop ? std::nullopt : std::optional(upgradeCost_));
    ui_.upgradeButton.SetDiscount(isDiscounted);
    UpdateButton();
}

// Cash changes often, so this leaves the price and the level as they are.
void StationPresenter::UpdateButton() {
    ui_.upgradeButton.SetCash(services_.player.CurrentState().Money());
}

int StationPresenter::Level() const {
    return porter_->State().porterLevel;
}

void StationPresenter::ShowOrHideBadge(bool show) {
    ui_.upgradeButton.arrow.visible = show;
}

void StationPresenter::ShowOrHideReminder(bool show) {
    ui_.upgradeReminder.visible = show;
}

bool StationPresenter::IsReminderActive() const {
    return ui_.upgradeReminder.visible;
}

}  // namespace lw
