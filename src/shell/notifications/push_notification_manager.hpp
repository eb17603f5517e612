#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/base/pinned.hpp"
#include "engine/signals/subscription.hpp"
#include "engine/time/clock.hpp"

namespace lw {

class IEventTimings;
class INotificationService;
class PlayerData;
class Scheduler;

/// Schedules the reminders that call the player back, each time the game loses focus. It lives with the main scene.
class PushNotificationManager : Pinned {
public:
    /// `hasEmptyEggSlot` asks the workers screen whether a slot offers an egg for an ad.
    PushNotificationManager(INotificationService& service, const PlayerData& playerData,
                            std::function<bool()> hasEmptyEggSlot, const IEventTimings& eventTimings,
                            const Clock& clock, const Scheduler& scheduler);

private:
    void ScheduleNotifications();
    void RemindOfManagers();
    void RemindOfTools();
    void RemindOfLongAbsence();
    void RemindOfEggs();
    void RemindOfBooster();
    void RemindOfMoonEvent();
    UtcTime In(std::chrono::seconds delay) const;
    void ScheduleNotification(std::string title, std::string body, UtcTime deliveryTime);

    INotificationService& service_;
    const PlayerData& playerData_;
    std::function<bool()> hasEmptyEggSlot_;
    const IEventTimings& eventTimings_;
    const Clock& clock_;
    Subscription focus_;
};

}  // namespace lw
