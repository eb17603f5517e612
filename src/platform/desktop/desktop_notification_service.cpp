/*
 * Keeps reminders sorted by delivery time and shows each one when it falls due, from a worker
 * thread that sleeps until the earliest. One mutex guards the pending reminders and both flags.
 * Schedule raises the news flag and wakes the worker, which then works out its next waking afresh.
 */
#include "platform/desktop/desktop_notification_service.hpp"

#include <utility>

namespace lw {
namespace {

/// Removes U+E000 to U+EFFF: pictures of some phones, which a desktop's fonts show as empty boxes.
std::string WithoutPrivateUseCharacters(std::string text) {
    // In UTF-8 this byte leads exactly those characters, each three bytes long.
    constexpr char LeadByte = '\xEE';
    for (auto at = text.find(LeadByte); at != std::string::npos; at = text.find(LeadByte, at)) text.erase(at, 3);
    return text;
}

}  // namespace

// The thread is the last member, so it starts when all the others are ready and is stopped and
// joined before they go.
DesktopNotificationService::DesktopNotificationService(const std::filesystem::path& icon, std::string_view searchPath)
    : icon_(std::filesystem::absolute(icon)),
      notifySend_("notify-send", searchPath),
      thread_([this](const std::stop_token& stop) { Deliver(stop); }) {}

void DesktopNotificationService::Initialize(const NotificationChannel& channel) {
    const std::scoped_lock lock(mutex_);
    popsUp_ = channel.popsUp;
}

void DesktopNotificationService::Schedule(Notification notification) {
    const UtcTime due = notification.deliveryTime;
    if (due <= SystemClock().UtcNow()) return;
    const std::scoped_lock lock(mutex_);
    pending_.emplace(due, std::move(notification));
    hasNews_ = true;
    changed_.notify_all();
}

void DesktopNotificationService::ClearPending() {
    const std::scoped_lock lock(mutex_);
    // The worker need not be told: it wakes at the old time, finds nothing due and sleeps again.
    pending_.clear();
}

void DesktopNotificationService::Deliver(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        const UtcTime now = SystemClock().UtcNow();
        while (!pending_.empty() && pending_.begin()->first <= now) Show(pending_.extract(pending_.begin()).mapped());
        // The bound keeps a far date from overflowing the system's finer clock.
        UtcTime wakeAt = now + std::chrono::days(1);
        if (!pending_.empty()) wakeAt = std::min(wakeAt, pending_.begin()->first);
        changed_.wait_until(lock, stop, wakeAt, [this] { return std::exchange(hasNews_, false); });
    }
}

void DesktopNotificationService::Show(const Notification& notification) {
    // The double dash ends the options, so a title that begins with a dash is still read as text.
    notifySend_.Start(
        {"--app-name=Launchworks", "--icon=" + icon_.string(), popsUp_ ? "--urgency=normal" : "--urgency=low", "--",
         WithoutPrivateUseCharacters(notification.title), WithoutPrivateUseCharacters(notification.body)});
}

}  // namespace lw
