#pragma once

#include "core/analytics/event_keys.hpp"
#include "engine/base/pinned.hpp"
#include "engine/signals/subscription.hpp"
#include "floor/delivery/delivery_layout.hpp"
#include "screens/navigation/show_arguments.hpp"

namespace lw {

class Porter;

/// The level button and the manager of the elevator, or of the shop.
class StationPresenter : Pinned {
public:
    /// What sets the two apart.
    struct Description {
        ManagerType managerType;
        LargeNumber managerPrice;
        const char* managerDescription;
        EventKeys buildingType;
        std::function<void()> automate;
        std::function<void()> showUpgradePopup;
    };

    StationPresenter(const Services& services, const StationLayout& ui, Description description);

    /// The porter whose level and manager are the station's.
    void Follow(const Porter& porter);
    void UpdateHud();

    int Level() const;
    /// Of one more level, with the discount while it runs.
    LargeNumber UpgradeCost() const { return upgradeCost_; }

    void ShowOrHideBadge(bool show);
    void ShowOrHideReminder(bool show);
    bool IsReminderActive() const;

private:
    void SetUpManager();
    void Hire();
    void UpdateButton();

    const Services& services_;
    StationLayout ui_;
    Description description_;
    const Porter* porter_ = nullptr;
    LargeNumber upgradeCost_;
    Subscriptions subscriptions_;
};

}  // namespace lw
