/*
 * Logs each reminder's title and keeps the reminder in a list until ClearPending empties it.
 */
#include "shell/notifications/logging_notification_service.hpp"

#include "engine/base/log.hpp"

namespace lw {

void LoggingNotificationService::Schedule(Notification notification) {
    log_.Info("Reminder scheduled: {}", notification.title);
    pending_.push_back(std::move(notification));
}

}  // namespace lw
