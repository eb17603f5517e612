#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "engine/base/pinned.hpp"
#include "platform/desktop/program_launcher.hpp"
#include "shell/notifications/i_notification_service.hpp"

namespace lw {

/// Shows reminders through notify-send for as long as the game runs. Without that program there is no permission.
///
/// It waits on a thread of its own, because the frame loop sleeps while the player is away. A reminder that is already
/// due when it is scheduled is dropped: the player has only just left.
class DesktopNotificationService final : public INotificationService, Pinned {
public:
    /// The picture stands for both icons of every reminder.
    explicit DesktopNotificationService(const std::filesystem::path& icon,
                                        std::string_view searchPath = ProgramLauncher::SystemSearchPath());

    void Initialize(const NotificationChannel& channel) override;
    bool IsPermissionGranted() const override { return notifySend_.IsInstalled(); }
    void Schedule(Notification notification) override;
    void ClearPending() override;

private:
    void Deliver(const std::stop_token& stop);
    void Show(const Notification& notification);

    std::filesystem::path icon_;
    ProgramLauncher notifySend_;

    std::mutex mutex_;
    std::condition_variable_any changed_;
    bool popsUp_ = true;
    bool hasNews_ = false;
    std::multimap<UtcTime, Notification> pending_;
    std::jthread thread_;
};

}  // namespace lw
