/*
 * Gives the manager's widget a price and callbacks, and keeps the hint to hire in step with the
 * player's money. Hire switches the line to automatic mining, and the subscription to that state
 * then shows the manager as active and hides the hint.
 */
#include "floor/lines/line_manager_offer.hpp"

#include "core/mining/miner_generator.hpp"
#include "core/player/player_data.hpp"
#include "core/state/global_constant.hpp"
#include "floor/managers/manager_presenter.hpp"
#include "shell/analytics/event_reporter.hpp"

namespace lw {

LineManagerOffer::LineManagerOffer(const Services& services, MinerGenerator& line, const LineLayout& view)
    : services_(services), line_(line), manager_(view.manager), hint_(view.hireManagerReminder) {
    subscriptions_ += WhenTrue(line.IsAutoMiner(), [this] {
        manager_.SetToActiveState();
        hint_.visible = false;
    });
    // This comes after the subscription above, so a manager already owned is still followed, but
    // gets no offer and no watch on the money.
    if (manager_.IsOwn()) return;
    manager_.SetToCloseState();
    manager_.SetInfo({.price = Price(),
                      .onButtonDown = [this] { Hire(); },
                      .description = GlobalConstant::CatwalkManagerDescription,
                      .managerType = ManagerType::catwalk,
                      .OnAvailable = [this] { OnManagerAvailable(); },
                      .OnClick = [this] { hint_.visible = false; }});
    // This only takes the hint away, for example when the player spends the money on an upgrade.
    // Bringing it back is left to OnManagerAvailable.
    subscriptions_ += services.player.CurrentState().playerMoney.Subscribe([this](LargeNumber money) {
        if (hint_.visible && money < Price()) hint_.visible = false;
    });
}

LargeNumber LineManagerOffer::Price() const {
    return line_.Settings().ManagerPrice();
}

void LineManagerOffer::OnManagerAvailable() {
    // Ids count from 0, so this is the first line, while no other is open.
    hint_.visible = line_.MinerId() == 0 && services_.player.CurrentState().OpenLinesCount() == 1;
}

void LineManagerOffer::Hire() {
    line_.SetAutomaticMiner();
    services_.player.CurrentState().DecrementAmount(Price());
    services_.reporter.ReportEvent(EventKeys::hired_manager,
                                   {{EventKeys::building_type, EventKeys::worker},
                                    {EventKeys::line_number, std::to_string(line_.MinerId() + 1)},
                                    {EventKeys::cost, Price().ToString()}});
}

}  // namespace lw
