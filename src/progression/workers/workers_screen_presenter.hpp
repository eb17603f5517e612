#pragma once

#include <list>

#include "progression/eggs/egg_slot_presenter.hpp"
#include "progression/workers/worker_slot_presenter.hpp"
#include "screens/tabs/i_tab_bar_screen_presenter.hpp"

namespace lw {

class BottomPanelPresenter;
class TabBarScreensNavigationSystem;

/// The tab with the location's egg slots and workers. It keeps the tab's badge up to date, also while out of sight.
class WorkersScreenPresenter final : public ITabBarScreenPresenter, Pinned {
public:
    WorkersScreenPresenter(const Services& services, MainScreenNavigationSystem& hub,
                           TabBarScreensNavigationSystem& tabs, BottomPanelPresenter& bottomPanel);

    void OnShow(const TabRequest& request) override;
    bool HasEmptyEggSlot() const;

private:
    void AddSlots(MainScreenNavigationSystem& hub);
    void SortWorkerSlotPresenters();
    void CheckIsWorkerBadgeAvailable();

    const Services& services_;
    BottomPanelPresenter& bottomPanel_;
    WorkersLayout view_;
    std::list<EggSlotPresenter> eggSlots_;
    std::list<WorkerSlotPresenter> workerSlots_;
    Subscriptions subscriptions_;
};

}  // namespace lw
