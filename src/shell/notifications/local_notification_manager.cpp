/*
 * Describes the reminder channel to the notification service, and clears pending reminders when
 * the game has focus again. The clearing is tied to the scheduler's focus value through returned_
 * and works apart from Initialize.
 */
#include "shell/notifications/local_notification_manager.hpp"

#include "engine/time/scheduler.hpp"
#include "shell/notifications/i_notification_service.hpp"

namespace lw {

// The callback captures the service, not this, so it relies on no member.
LocalNotificationManager::LocalNotificationManager(INotificationService& service, const Scheduler& scheduler)
    : service_(service), returned_(WhenTrue(scheduler.hasFocus, [&service] { service.ClearPending(); })) {}

void LocalNotificationManager::Initialize() {
    service_.Initialize({.id = "quessa_1",
                         .name = "Default Game Channel",
                         .description = "Generic notifications",
                         .popsUp = true,
                         .showsBadge = true,
                         .showsLights = true,
                         .vibrates = true,
                         .isHighPriority = true,
                         .isPublicOnLockScreen = true,
                         .vibrationPattern = {0}});
}

}  // namespace lw
