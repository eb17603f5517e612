#pragma once

#include <string>
#include <vector>

#include "engine/time/clock.hpp"

namespace lw {

/// A reminder for a player who is away.
struct Notification {
    std::string title;
    std::string body;
    std::string smallIcon;
    std::string largeIcon;
    UtcTime deliveryTime;
};

/// How reminders present themselves. A service honours as much of it as its system can.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    bool popsUp = false;
    bool showsBadge = false;
    bool showsLights = false;
    bool vibrates = false;
    bool isHighPriority = false;
    bool isPublicOnLockScreen = false;
    std::vector<int> vibrationPattern;
};

/// The port of the system's local notifications.
class INotificationService {
public:
    virtual ~INotificationService() = default;

    virtual void Initialize(const NotificationChannel& channel) = 0;
    virtual bool IsPermissionGranted() const = 0;
    virtual void Schedule(Notification notification) = 0;
    virtual void ClearPending() = 0;
};

}  // namespace lw
