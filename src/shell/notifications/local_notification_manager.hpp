#pragma once

#include "engine/signals/subscription.hpp"

namespace lw {

class INotificationService;
class Scheduler;

/// Sets the notification service up, and withdraws the pending reminders whenever the player returns.
/// It outlives the scenes, so that a return during a location switch counts too.
class LocalNotificationManager {
public:
    LocalNotificationManager(INotificationService& service, const Scheduler& scheduler);

    /// Every pass through the loading scene calls it.
    void Initialize();

private:
    INotificationService& service_;
    Subscription returned_;
};

}  // namespace lw
