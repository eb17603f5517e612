/*
 * Reminds the player of upgrades on a slow timer, for three stations that share one set of
 * callbacks. Each tick first hides the reminders of stations that have outgrown them, and ends the
 * timer once that holds for all three. Otherwise, if the tutorial is far enough and the cash
 * suffices for some upgrade, ShowCurrent shows a reminder or passes the turn on. The turn and the
 * counters last from tick to tick.
 */
#include "floor/hints/tutorial_reminder_helper.hpp"

#include "core/player/player_data.hpp"
#include "engine/time/scheduler.hpp"
#include "floor/delivery/delivery_presenter.hpp"
#include "floor/lines/line_presenter.hpp"
#include "floor/lines/production_lines.hpp"

namespace lw {
namespace {

constexpr double TickSeconds = 20;
constexpr int LastHintedLevel = 9;
constexpr int ShowsInARow = 2;
constexpr int MovesBeforeRest = 4;
constexpr int LineLevelsWorthAHint = 5;

}  // namespace

// The callbacks hold references to the lines and the delivery presenter, so both must outlive the
// helper. The first line is looked up anew on each call.
TutorialReminderHelper::TutorialReminderHelper(const Services& services, ProductionLines& lines,
                                               DeliveryPresenter& delivery)
    : state_(services.player.CurrentState()),
      lines_(lines),
      delivery_(delivery),
      reminders_{{{.level = [&] { return lines.FirstLine().Level(); },
                   .canShow = [&] { return lines.FirstLine().CanShowUpgradeLineReminder(); },
                   .isActive = [&] { return lines.FirstLine().IsUpgradeLineReminderActive(); },
                   .showOrHide = [&](bool show) { lines.FirstLine().ShowOrHideUpgradeLineReminder(show); }},
                  {.level = [&] { return delivery.ElevatorLevel(); },
                   .canShow = [&] { return delivery.CanShowUpgradeElevatorReminder(); },
                   .isActive = [&] { return delivery.IsUpgradeElevatorReminderActive(); },
                   .showOrHide = [&](bool show) { delivery.ShowOrHideUpgradeElevatorReminder(show); }},
                  {.level = [&] { return delivery.ShopLevel(); },
                   .canShow = [&] { return delivery.CanShowUpgradeShopReminder(); },
                   .isActive = [&] { return delivery.IsUpgradeShopReminderActive(); },
                   .showOrHide = [&](bool show) { delivery.ShowOrHideUpgradeShopReminder(show); }}}},
      timer_(services.scheduler.Every(TickSeconds, [this] { Tick(); })) {}

void TutorialReminderHelper::Tick() {
    const auto isOutgrown = [](const Reminder& reminder) { return reminder.level() > LastHintedLevel; };
    for (const Reminder& reminder : reminders_) {
        if (isOutgrown(reminder)) reminder.showOrHide(false);
    }
    if (std::ranges::all_of(reminders_, isOutgrown)) return timer_.Cancel();
    if (state_.tutorialPhase >= 2 && IsAnyUpgradeWithinReach()) ShowCurrent();
}

void TutorialReminderHelper::ShowCurrent() {
    Reminder& reminder = reminders_[current_];
    // A reminder still in sight keeps its turn and is not counted again.
    if (reminder.isActive()) return;
    if (reminder.repeatedShowCount < ShowsInARow && reminder.canShow()) {
        ++reminder.repeatedShowCount;
        return reminder.showOrHide(true);
    }
    // After two shows the count returns to 0 for the next round. A turn cut short after one show
    // keeps its 1, which leaves one show for the next turn.
    reminder.repeatedShowCount %= ShowsInARow;
    current_ = (current_ + 1) % reminders_.size();
    moves_ = (moves_ + 1) % MovesBeforeRest;
    // Tries the next station within the same tick until the count of moves comes round to 0, which
    // ends the recursion when none can show. Starting from 0 that takes four moves; starting from
    // 3, the first move already ends the tick.
    if (moves_ != 0) ShowCurrent();
}

bool TutorialReminderHelper::IsAnyUpgradeWithinReach() const {
    // With costs of 10 for the line, 80 for the elevator and 60 for the shop, the threshold is the
    // line's 5 * 10 = 50.
    return state_.Money() >= std::min({lines_.FirstLine().GetUpgradeCost() * LineLevelsWorthAHint,
                                       delivery_.ElevatorUpgradeCost(), delivery_.ShopUpgradeCost()});
}

}  // namespace lw
