#pragma once

#include "floor/delivery/delivery_tutorial.hpp"
#include "floor/delivery/station_presenter.hpp"

namespace lw {

class DeliverySystem;
class MinerSystem;

/// How many lights of the warehouse's gauge an amount turns on, measured against one load of the elevator.
int GaugeSegmentsFor(LargeNumber amount, LargeNumber elevatorCapacity);

/// The warehouse, and the levels and managers of the elevator and the shop. Their prices and arrows follow the upgrade
/// discount by themselves. Ask it nothing before the delivery system is prepared.
class DeliveryPresenter : Pinned {
public:
    DeliveryPresenter(const Services& services, FloorLayers& floor, MainScreenNavigationSystem& hub,
                      DeliverySystem& delivery, MinerSystem& mining, TutorScreenController& tutor,
                      CarrierPresenter& cab, DeliveryCrew& crew);

    int ElevatorLevel() const { return elevator_.Level(); }
    int ShopLevel() const { return shop_.Level(); }
    LargeNumber ElevatorUpgradeCost() const { return elevator_.UpgradeCost(); }
    LargeNumber ShopUpgradeCost() const { return shop_.UpgradeCost(); }

    /// Whether a newcomer's elevator, or shop, is falling behind.
    bool CanShowUpgradeElevatorReminder() const;
    bool CanShowUpgradeShopReminder() const;
    void ShowOrHideUpgradeElevatorReminder(bool show) { elevator_.ShowOrHideReminder(show); }
    void ShowOrHideUpgradeShopReminder(bool show) { shop_.ShowOrHideReminder(show); }
    bool IsUpgradeElevatorReminderActive() const { return elevator_.IsReminderActive(); }
    bool IsUpgradeShopReminderActive() const { return shop_.IsReminderActive(); }

    /// Dresses the warehouse's minions anew.
    void ChangeMinionsType();

private:
    void Start();
    void UpdateDeliverySystemHud();
    void ShowWarehouse();
    bool IsHintedAt(int level) const;

    const Services& services_;
    DeliverySystem& delivery_;
    MinerSystem& mining_;
    DeliveryLayout ui_;
    StationPresenter elevator_;
    StationPresenter shop_;
    DeliveryTutorial tutorial_;
    Subscriptions subscriptions_;
};

}  // namespace lw
