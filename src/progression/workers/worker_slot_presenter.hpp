#pragma once

#include "progression/workers/workers_layout.hpp"

namespace lw {

class MainScreenNavigationSystem;
struct Services;

/// One card of the workers screen: locked until its worker has had cards, then the way to the worker's details.
class WorkerSlotPresenter : Pinned {
public:
    WorkerSlotPresenter(const Services& services, MainScreenNavigationSystem& hub, Node& list, WorkerSlotData& worker);

    bool IsBadgeAvailable() const;
    void MoveFirstIfOpen();

private:
    void ConfigureViews();

    const WorkerSlotData& worker_;
    WorkerSlotLayout view_;
    Subscriptions subscriptions_;
};

}  // namespace lw
