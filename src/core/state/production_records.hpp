#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/state/money_holder.hpp"
#include "engine/time/clock.hpp"

namespace lw {

/// The saved record of one production line.
struct CatwalkState final : MoneySource, MoneyReceiver {
    void DecrementAmount(LargeNumber amount) override { Withdraw(catwalkMoney, amount); }
    void ClearMoney() override { Empty(catwalkMoney); }
    LargeNumber Money() const override { return catwalkMoney.Get(); }
    bool IsAvailable() const override { return is_active; }
    void IncrementMoney(LargeNumber amount) override { Deposit(catwalkMoney, amount); }

    LNReactiveProperty catwalkMoney;
    int upgradeLevel = 0;  ///< The exponent of the line's upgrade factor.
    int levelCount = 0;
    std::int64_t started_at = 0;  ///< Unix seconds at which the cycle began; 0 if none ever did.
    bool is_auto = false;
    int id = 0;
    bool is_active = false;
    bool isWithUpgradeReminder = false;
    LargeNumber prestige;  ///< Only carried from one save to the next.
    std::int64_t lastSaveTime = 0;
    std::optional<UtcTime> lastUpgradeAdsTime;
};

/// The saved record of a carrier: the elevator or one delivery man.
struct PorterState {
    void IncrementAmount(LargeNumber amount) { Deposit(porterMoney, amount); }
    void DecrementAmount(LargeNumber amount) { Withdraw(porterMoney, amount); }
    void ClearMoney() { Empty(porterMoney); }

    LNReactiveProperty porterMoney;
    int porterLevel = 0;
    bool isDeliveryMan = false;
    Property<float> progressDistance;  ///< 0 at home, n at the n-th source.
    bool is_auto = false;
    float startTimeDelay = 0;
    int id = 0;
    Property<float> simulatedTime;                  ///< Offline seconds that are still to be replayed.
    LargeNumber offlineCapacitor;                   ///< What was unloaded during that replay and is not yet paid out.
    std::optional<UtcTime> shopUpgradeAdsTime;      ///< Kept on the first delivery man.
    std::optional<UtcTime> elevatorUpgradeAdsTime;  ///< Kept on the elevator.

    /// Called once when the present trip ends. Not saved.
    std::function<void()> OnFinishCycle;
};

/// The saved record of the warehouse.
struct DeliveryState final : MoneySource, MoneyReceiver {
    void DecrementAmount(LargeNumber amount) override { Withdraw(warehouseMoney, amount); }
    void ClearMoney() override { Empty(warehouseMoney); }
    LargeNumber Money() const override { return warehouseMoney.Get(); }
    bool IsAvailable() const override { return true; }
    void IncrementMoney(LargeNumber amount) override { Deposit(warehouseMoney, amount); }

    LNReactiveProperty warehouseMoney;
};

}  // namespace lw
