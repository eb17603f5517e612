#include "floor/delivery/station_presenter.hpp"

#include "core/delivery/porter.hpp"
#include "core/player/player_data.hpp"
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
    subscriptions_ += state.discountUpgradeState.Subscribe([this] { Refresh(); });
    subscriptions_ += state.playerMoney.Subscribe([this] { ShowAffordability(); });
}

void StationPresenter::SetUpManager() {
    const bool isHired = porter_->State().is_auto;
    // While the tutorial runs, it decides when the offer appears.
    ui_.manager.visible = isHired || services_.player.CurrentState().IsTutorialFinished();
    if (isHired) return ui_.manager.SetToActiveState();
    ui_.manager.SetInfo({.price = description_.managerPrice,
                         .onButtonDown = [this] { Hire(); },
                         .description = description_.managerDescription,
                         .managerType = description_.managerType});
}

void StationPresenter::Hire() {
    services_.player.CurrentState().DecrementAmount(description_.managerPrice);
    ui_.manager.SetToActiveState();
    description_.automate();
    services_.reporter.ReportEvent(EventKeys::hired_manager, {{EventKeys::building_type, description_.buildingType},
                                                              {EventKeys::cost, description_.managerPrice.ToString()}});
}

void StationPresenter::Refresh() {
    const bool isDiscounted = services_.player.CurrentState().discountUpgradeState.Get() == BadgeState::active;
    upgradeCost_ = porter_->GetUpgradeCostPrice(1, isDiscounted);
    ui_.upgradeButton.SetLevel(Level());
    ui_.upgradeButton.SetPrice(upgradeCost_);
    ui_.upgradeButton.SetDiscount(isDiscounted);
    ShowAffordability();
}

void StationPresenter::ShowAffordability() {
    const bool isAtTop = Level() >= GlobalConstant::PorterMaxLevel;
    ui_.upgradeButton.SetAffordable(isAtTop || upgradeCost_ <= services_.player.CurrentState().Money());
    if (isAtTop) ShowOrHideBadge(false);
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
