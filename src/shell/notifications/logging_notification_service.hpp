#pragma once

#include "shell/notifications/i_notification_service.hpp"

namespace lw {

class Log;

/// Shows nothing and only takes note, for scripted play and tests.
class LoggingNotificationService final : public INotificationService {
public:
    explicit LoggingNotificationService(Log& log) : log_(log) {}

    void Initialize(const NotificationChannel& /*channel*/) override {}
    bool IsPermissionGranted() const override { return isPermissionGranted; }
    void Schedule(Notification notification) override;
    void ClearPending() override { pending_.clear(); }

    const std::vector<Notification>& Pending() const { return pending_; }

    bool isPermissionGranted = true;

private:
    Log& log_;
    std::vector<Notification> pending_;
};

}  // namespace lw
