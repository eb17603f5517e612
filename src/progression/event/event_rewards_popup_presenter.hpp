#pragma once

#include "engine/base/pool.hpp"
#include "engine/signals/subscription.hpp"
#include "progression/event/task_reward_presenter.hpp"
#include "screens/navigation/show_arguments.hpp"
#include "shell/services.hpp"

namespace lw {

class MainScreenNavigationSystem;
class ScreenPresenter;

/// Lists the Moon event's tasks and rewards: before joining, between two events, during one, and to pay them after it.
class EventRewardsPopupPresenter : Pinned {
public:
    EventRewardsPopupPresenter(const Services& services, MainScreenNavigationSystem& hub);

private:
    void OnShow(const EventRewardsPopupInfo& info);
    void ConfigureView();
    void ListTasks();
    void Tick();

    void Claim();
    void Join();

    const Services& services_;
    ScreenPresenter& screen_;
    EventRewardsLayout view_;
    Pool<TaskRewardPresenter> rows_;
    EventRewardsPopupType mode_ = EventRewardsPopupType::ViewEvent;
    Subscriptions subscriptions_;
};

}  // namespace lw
