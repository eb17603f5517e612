#pragma once

#include <deque>
#include <optional>

#include "core/delivery/porter.hpp"

namespace lw {

/// Owns the elevator and the delivery men of the current location.
///
/// Nothing here takes the player's money: whoever hires or upgrades has paid first.
class DeliverySystem : Pinned {
public:
    /// A delivery man's round takes about five seconds.
    static constexpr float RoundsPerSecond = 0.2f;

    explicit DeliverySystem(const CoreContext& context) : context_(context) {}

    /// Builds the porters from their records. Called once, by GameController::Start.
    void SetState();
    /// True once the elevator exists, and once every porter does.
    const Property<bool>& IsPorterCreated() const { return isPorterCreated_; }
    const Property<bool>& Prepared() const { return prepared_; }

    Porter& GetElevator() { return elevator_.value(); }
    std::deque<Porter>& DeliveryManPorters() { return deliveryMen_; }

    void Update(float deltaTime);
    /// Replays time away, and gives what the delivery men paid in at their last replay.
    LargeNumber DeliverOfflineMoney(int seconds, std::span<const BoosterHistoryEntry> boosterHistory);

    /// Of all delivery men together.
    const LNReactiveProperty& TotalDeliveryCapacity() const { return totalCapacity_; }
    const LNReactiveProperty& ShopDeliveryAmountPerSecond() const { return amountPerSecond_; }
    /// The total after that many more levels, without the x10 booster. It counts a new delivery man only when the
    /// levels end exactly on his.
    LargeNumber CalculateDeliveryCapacityForLevel(int levelsCount) const;
    /// Makes every porter take up or drop the x10 booster.
    void RecalculateAttributes();
    void RecalculateTotalCapacity();

    void UpgradeMainPorterToNextLevel(int levels);
    /// Raises every delivery man, and adds one if the levels reach a milestone for that.
    void UpgradeDeliveryManToNextLevel(int levels);
    bool AddsDeliveryMan(int fromLevel, int toLevel) const;
    void ElevatorManagerBought();
    void ShopManagerBought();

    void ShowOrHideElevatorUpgradeBadge(bool show) { elevatorUpgradeBadge.Emit(show); }
    void ShowOrHideShopUpgradeBadge(bool show) { shopUpgradeBadge.Emit(show); }

    /// A delivery man, standing at the warehouse, needs a view. Subscribe before the game starts.
    Signal<Porter*> deliveryManCreated;
    /// An upgrade brought in another delivery man, which is worth a fanfare.
    Signal<> milestoneReached;
    /// The elevator or the shop has new levels.
    Signal<> upgraded;
    Signal<bool> elevatorUpgradeBadge;
    Signal<bool> shopUpgradeBadge;
    Signal<> needSave;

private:
    void CreateMainPorter();
    void CreateDeliveryMan(PorterState& record);
    void CreateAnotherPorter();

    CoreContext context_;
    std::optional<Porter> elevator_;
    std::deque<Porter> deliveryMen_;
    Property<bool> isPorterCreated_;
    Property<bool> prepared_;
    LNReactiveProperty totalCapacity_;
    LNReactiveProperty amountPerSecond_{1};
    Subscriptions subscriptions_;
};

}  // namespace lw
