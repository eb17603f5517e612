#pragma once

#include "progression/workers/worker_details_layout.hpp"
#include "screens/navigation/screen_presenter.hpp"

namespace lw {

class MainScreenNavigationSystem;
struct Services;

/// Shows one worker in full, and sells the next level for cash and cards.
class WorkerDetailsPopup : Pinned {
public:
    WorkerDetailsPopup(const Services& services, MainScreenNavigationSystem& hub);

private:
    void OnShow(WorkerSlotData& worker);
    void ShowIdentity(RarityType rarity);
    void ConfigureViews();
    void CheckUpgradeButton();
    void Upgrade();
    void Close();

    const Services& services_;
    Screen<WorkerSlotData*>& screen_;
    WorkerDetailsLayout view_;
    WorkerSlotData* worker_ = nullptr;
    Subscription followingWorker_;
    Subscriptions subscriptions_;
};

}  // namespace lw
