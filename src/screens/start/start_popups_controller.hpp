#pragma once

#include <deque>
#include <functional>

#include "engine/base/pinned.hpp"
#include "engine/signals/subscription.hpp"
#include "shell/services.hpp"

namespace lw {

class GameController;
class MainScreenNavigationSystem;

/// Takes a returning player through the welcome back and the popups that are due, one at a time.
///
/// An entry runs once no popup is open or waiting, and only then decides whether it has something to show. So the queue
/// cannot stall, and whatever one popup leads to is over before the next comes up.
class StartPopupsController : Pinned {
public:
    StartPopupsController(const Services& services, GameController& controller, MainScreenNavigationSystem& hub);

    /// Announces a Moon event that has begun during play, once, as soon as the screen is free. While the queue still
    /// holds entries it does nothing, for the last of them brings the same news.
    void TryAddNewEventPopup();
    /// For an event that has ended during play: offers its rewards, if there are any. The next event is news again.
    void AddEventRewardsPopup();

private:
    void ConfigurePopupsQueue();
    void ShowPopups();
    /// False once the queue is empty.
    bool RunEntries();
    bool IsScreenFree() const;

    void ShowDailyDelivery();
    void ShowOffer();
    void ShowEventRewardsOrEggs();
    void QueueWaitingEggs();
    void ShowWaitingEgg();
    void ShowEventNews();

    const Services& services_;
    GameController& controller_;
    MainScreenNavigationSystem& hub_;
    std::deque<std::function<void()>> popupsQueue_;
    bool isEventAnnounced_ = false;
    Subscription running_;
    Subscriptions subscriptions_;
};

}  // namespace lw
