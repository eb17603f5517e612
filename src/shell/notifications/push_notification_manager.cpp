/*
 * Plans the reminders at the moment the game loses focus. ScheduleNotifications checks that
 * reminders are allowed and the player data is ready, then runs the Remind methods; these read the
 * player's state to decide what to send and when, and pass it to ScheduleNotification. Nothing is
 * cleared here: LocalNotificationManager withdraws the pending reminders when focus returns, which
 * keeps one absence from adding to the last.
 */
#include "shell/notifications/push_notification_manager.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "core/player/event_timings.hpp"
#include "core/player/player_data.hpp"
#include "core/time/dates.hpp"
#include "engine/time/scheduler.hpp"
#include "shell/notifications/i_notification_service.hpp"

namespace lw {

using namespace std::chrono_literals;

PushNotificationManager::PushNotificationManager(INotificationService& service, const PlayerData& playerData,
                                                 std::function<bool()> hasEmptyEggSlot,
                                                 const IEventTimings& eventTimings, const Clock& clock,
                                                 const Scheduler& scheduler)
    : service_(service),
      playerData_(playerData),
      hasEmptyEggSlot_(std::move(hasEmptyEggSlot)),
      eventTimings_(eventTimings),
      clock_(clock) {
    // The callback uses this object. focus_ is the last member, so it is destroyed first and no
    // call can find the others gone.
    focus_ = scheduler.hasFocus.Changed().Subscribe([this](bool hasFocus) {
        if (!hasFocus) ScheduleNotifications();
    });
}

void PushNotificationManager::ScheduleNotifications() {
    // The methods below read the player's state without checking again that it is ready.
    if (!service_.IsPermissionGranted() || !playerData_.IsDataReady().Get()) return;
    RemindOfManagers();
    RemindOfTools();
    RemindOfLongAbsence();
    RemindOfEggs();
    RemindOfBooster();
    RemindOfMoonEvent();
}

void PushNotificationManager::RemindOfManagers() {
    if (playerData_.HasAllManagers()) {
        ScheduleNotification("🌎 Hey Boss! 🚀", "💰 We've collected a lot of money for you! 🤑", In(1h));
    } else {
        ScheduleNotification("🌎 Hey Boss! \uE10D",
                             "😴 Minions fell asleep. Hire managers to automate your business! 👷♀️", In(60s));
    }
}

void PushNotificationManager::RemindOfTools() {
    const std::int64_t brokenAt = playerData_.CurrentState().toolsUpgradeFinishedAt.Get();
    // Zero or less means there is no finish time to remind of.
    if (brokenAt <= 0) return;
    ScheduleNotification("😲 Alarm!", "⚠ Your upgraded tools are broken.\n 🛠 Come back and get new tools!",
                         Utils::GetDate(brokenAt));
}

void PushNotificationManager::RemindOfLongAbsence() {
    // These two depend on no state. A player who leaves at 10:00 is reminded at 8:00 and at 12:00
    // the next day.
    ScheduleNotification("🦠 New line unlocked! 🔓", "🤑 Claim money and build the rocket! 💰", In(22h));
    ScheduleNotification("🐊 Crocodile attacked your minions! 🆘", "🏃🏻 Come back and save them! \uE107", In(26h));
}

void PushNotificationManager::RemindOfEggs() {
    // Each egg in progress gets a reminder of its own at its own opening time, so three eggs give
    // three.
    for (const EggSlotData* egg : playerData_.CurrentState().GetInProgressEggs()) {
        ScheduleNotification("⏰ Egg cracked!",
                             "🥚 Your egg is ready to be unlocked.\n😎 Come back and get a new worker!",
                             egg->timeToOpenEggSlot);
    }
    if (hasEmptyEggSlot_() && playerData_.IsTutorFinishedAndBottomPanelAvailable()) {
        ScheduleNotification("🥚 New Egg is ready!",
                             "❗ You have an empty slot for egg!\n😎 Come back and receive a new egg!", In(5min));
    }
}

void PushNotificationManager::RemindOfBooster() {
    const auto& boosters = playerData_.CurrentState().finiteBoosters;
    // Compares the full duration, not the time left; among equals the first one wins.
    const auto longest = std::ranges::max_element(boosters, {}, &FiniteBooster::duration);
    // The end check must come first, as an empty list has no element to read.
    if (longest == boosters.end() || longest->timeLeft.Get() <= 0) return;
    // A profit booster with coof 2 is called "x2 AD boost" in the title.
    const std::string name =
        longest->type == BoosterType::Profit ? fmt::format("x{} AD boost", longest->coof) : "Faster Delivery booster";
    // The cap of INT32_MAX seconds, about 68 years, bounds the sum that In computes.
    const std::chrono::seconds timeLeft(std::min<std::int64_t>(longest->timeLeft.Get(), INT32_MAX));
    ScheduleNotification("⌛ Your " + name + " is over!", "🔙 Come back and activate it again!", In(timeLeft));
}

void PushNotificationManager::RemindOfMoonEvent() {
    if (playerData_.IsMoonEventLocked()) return;
    // The event times go through ToUtc because delivery times are in UTC. Start and end are
    // scheduled independently, so either may come first.
    ScheduleNotification("MOON EVENT!", "New event has started.\nJoin to earn cool rewards!",
                         clock_.ToUtc(eventTimings_.GetNextStart()));
    ScheduleNotification("EVENT FINISHED!", "Moon event has finished.\nCome back and claim your rewards!",
                         clock_.ToUtc(eventTimings_.GetNextEnd()));
}

UtcTime PushNotificationManager::In(std::chrono::seconds delay) const {
    // Counts from the call, which here is the moment the focus was lost.
    return clock_.UtcNow() + delay;
}

void PushNotificationManager::ScheduleNotification(std::string title, std::string body, UtcTime deliveryTime) {
    // The fields are filled by position, so this list must follow the order in Notification.
    service_.Schedule({std::move(title), std::move(body), "small_icon", "large_icon", deliveryTime});
}

}  // namespace lw
