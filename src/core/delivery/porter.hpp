#pragma once

#include <functional>
#include <span>

#include "core/balance/settings_so.hpp"
#include "core/delivery/porter_state_machine.hpp"
#include "core/delivery/profit_bonus.hpp"
#include "core/player/core_context.hpp"

namespace lw {

class LevelPrices;

/// A carrier: the elevator, from the lines to the warehouse, or a delivery man, from there to the player's cash.
/// It knows what its levels give and cost, and pays out what it carries.
class Porter : Pinned {
public:
    /// A full load takes four seconds at every level.
    static constexpr double LoadsPerSecond = 0.25;
    /// What the delivery booster multiplies the capacity by.
    static constexpr double BoosterFactor = 10;

    /// A porter that is automatic or under way starts moving, after its start delay; any other starts idle.
    Porter(const CoreContext& context, std::vector<MoneySource*> sources, MoneyReceiver& receiver, PorterState& state);

    PorterState& State() const { return state_; }
    StateNames GetStateName() const { return machine_.Name(); }
    /// Whether it is on its way to unload.
    bool IsGoHome() const { return machine_.IsGoHome(); }
    /// True while time away is being replayed, which views do not show.
    bool IsSimulating() const { return state_.simulatedTime.Get() > 0; }

    /// A tap, or a manager just hired: after its start delay an idle porter sets off. The callback replaces any
    /// earlier one, and runs once after the next unloading.
    void TryToActivate(std::function<void()> onFinishCycle = nullptr);
    void ChangeState(StateNames stateName) { machine_.ChangeState(stateName); }
    void Update(float deltaTime) { machine_.Update(deltaTime); }

    /// Replays time away, and pays out what was carried in it together with the boosters' shares.
    void DeliverOfflineMoney(int seconds, std::span<const BoosterHistoryEntry> boosterHistory);
    /// The last such pay-out.
    const LNReactiveProperty& OfflineProfitSwapRP() const { return offlineProfit_; }

    /// Tenfold while the x10 delivery booster runs.
    const LNReactiveProperty& Capacity() const { return capacity_; }
    LargeNumber GetLeftCapacity() const { return capacity_.Get() - state_.porterMoney.Get(); }
    /// Money per second.
    LargeNumber LoadingSpeed() const { return capacity_.Get() * LoadsPerSecond; }
    double TimeToLoad(LargeNumber amount) const { return (amount / LoadingSpeed()).Standard(); }
    /// Distance per second.
    float MovementSpeed() const { return movementSpeed_; }

    /// The caller has paid, and keeps the level within GlobalConstant::PorterMaxLevel.
    void AddLevels(int levelsAmount);
    void RecalculateAttributes();

    /// Without the x10 booster.
    LargeNumber CalculateCapacityForLevel(int level) const;
    float CalculateMovementSpeed(int level) const;
    const SettingsSO::CarrierSettings& Settings() const;

    LargeNumber GetUpgradeCostPrice(int upgradeCount, bool isDiscountActive) const;
    /// The most levels that the player's cash buys, up to the level cap; 0 unless the cash is above the given cost.
    int GetLevelsAmountToUpgradeForPrice(LargeNumber currentUpgradeCost, bool isDiscountActive) const;

    /// What the present load will pay. Only a delivery man's is boosted.
    LargeNumber CalculateMoneyWithBoosters() const;
    void UploadMoney();

    /// Told on every entry into a state, also the same one.
    Property<StateNames> CurrentStateName{StateNames::Idle};
    /// The distance that the porter sets off for; 0 is home.
    Signal<int> StartMovingToTargetPoint;
    /// From 0 to 1 while loading or unloading.
    Signal<float> LoadingProgress;
    Signal<> needSave;

private:
    void InitializePorterStartState();
    void SwapOfflineReceiverPorter(int seconds, std::span<const BoosterHistoryEntry> boosterHistory);
    LevelPrices Prices(bool isDiscountActive) const;

    CoreContext context_;
    MoneyReceiver& receiver_;
    PorterState& state_;
    LNReactiveProperty capacity_;
    LNReactiveProperty offlineProfit_;
    float movementSpeed_ = 0;
    PorterStateMachine machine_;
    Subscriptions timers_;
};

}  // namespace lw
