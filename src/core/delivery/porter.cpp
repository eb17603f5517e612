/*
 * Gives a carrier its speed, capacity and prices from its level, and turns what it carries into
 * money for the receiver. The state machine decides when to move, load and unload, and calls
 * UploadMoney at the end of each unloading. While time away is replayed, `simulatedTime` is above
 * 0 and loads gather in `offlineCapacitor`; SwapOfflineReceiverPorter then pays them in one sum.
 * Speed and capacity are cached, so RecalculateAttributes must run whenever the level or the
 * delivery booster changes.
 */
#include "core/delivery/porter.hpp"

#include <algorithm>

#include "core/analytics/i_event_reporter.hpp"
#include "core/money/level_prices.hpp"
#include "core/player/player_data.hpp"
#include "core/player/player_prefs_helper.hpp"
#include "core/state/global_constant.hpp"
#include "engine/time/scheduler.hpp"

namespace lw {
namespace {

constexpr float DeliveryManSpeed = 0.5f;
constexpr float MaxElevatorSpeed = 2;

}  // namespace

// `machine_` asks this porter for its state while it is being built, so `state_` must stay
// declared before it.
Porter::Porter(const CoreContext& context, std::vector<MoneySource*> sources, MoneyReceiver& receiver,
               PorterState& state)
    : context_(context), receiver_(receiver), state_(state), machine_(*this, std::move(sources)) {
    // The record may come from an earlier scene, whose views are gone.
    state_.OnFinishCycle = nullptr;
    RecalculateAttributes();
    InitializePorterStartState();
    // Pays out what an interrupted replay may have left in the record and ends the simulation.
    // Zero seconds are harmless only because the history is empty.
    SwapOfflineReceiverPorter(0, {});
}

void Porter::InitializePorterStartState() {
    if (state_.progressDistance.Get() == 0 && !state_.is_auto) {
        context_.reporter.ReportEvent(EventKeys::start_porter_in_idle_state);
    } else if (state_.startTimeDelay == 0) {
        context_.reporter.ReportEvent(EventKeys::start_porter_in_movement_state);
        // Its target is not saved, so it brings home what it has and starts a new round.
        machine_.HeadHome();
    } else {
        timers_ += context_.scheduler.After(state_.startTimeDelay, [this] {
            context_.reporter.ReportEvent(EventKeys::start_porter_in_delay_movement_state);
            ChangeState(StateNames::Moving);
        });
    }
}

// On a porter that is already busy this only replaces the callback, since Activate acts on an idle
// one alone.
void Porter::TryToActivate(std::function<void()> onFinishCycle) {
    state_.OnFinishCycle = std::move(onFinishCycle);
    timers_ += context_.scheduler.After(state_.startTimeDelay, [this] { machine_.Activate(); });
}

// Jumps from the end of one state to the end of the next instead of ticking. With 10 seconds and
// steps of 4, two steps are simulated and the last 2 seconds are played online.
void Porter::DeliverOfflineMoney(int seconds, std::span<const BoosterHistoryEntry> boosterHistory) {
    if (seconds <= 0) return;
    Property<float>& budget = state_.simulatedTime;
    budget.Set(static_cast<float>(seconds));
    float step = machine_.TimeNeeded();
    // Strictly less, so the budget stays above 0 during the step and the porter still counts as
    // simulating.
    while (step < budget.Get()) {
        budget.Set(budget.Get() - step);
        // False means that it waits for money or a tap. Nothing in the replay would change that,
        // so the remaining time is dropped.
        if (!machine_.Update(step)) return SwapOfflineReceiverPorter(seconds, boosterHistory);
        step = machine_.TimeNeeded();
    }
    // The step that uses up the time is already played online: views follow it, and an unloading pays as usual.
    const float rest = budget.Get();
    SwapOfflineReceiverPorter(seconds, boosterHistory);
    machine_.Update(rest);
}

// `seconds` must be above 0 if there is any history, as it divides the booster's time. A booster
// of 2 that covered 1800 of 3600 seconds adds half: 100 carried pays 150. Several boosters add up
// and do not multiply each other.
void Porter::SwapOfflineReceiverPorter(int seconds, std::span<const BoosterHistoryEntry> boosterHistory) {
    state_.simulatedTime.Set(0);
    // Emptied as it is read, so the same money cannot be paid twice.
    const LargeNumber carried = std::exchange(state_.offlineCapacitor, {});
    LargeNumber total = carried;
    for (const BoosterHistoryEntry& booster : boosterHistory) {
        const float share = std::min(static_cast<float>(booster.timeLeft) / static_cast<float>(seconds), 1.0f);
        total += carried * (share * (booster.coof - 1));
    }
    receiver_.IncrementMoney(total);
    offlineProfit_.Force(total);
}

void Porter::UploadMoney() {
    if (IsSimulating()) {
        // Stored without boosters, which the swap adds for the time they really covered.
        state_.offlineCapacitor += state_.porterMoney.Get();
        return state_.ClearMoney();
    }
    // Emptied first, because a subscriber of the receiver may save the game.
    const LargeNumber payout = CalculateMoneyWithBoosters();
    state_.ClearMoney();
    receiver_.IncrementMoney(payout);
}

LargeNumber Porter::CalculateMoneyWithBoosters() const {
    // The elevator's load passes through the men's hands later; a bonus here would count twice.
    if (!state_.isDeliveryMan) return state_.porterMoney.Get();
    ProfitBonus bonus = ProfitBonus::Of(context_.playerData.CurrentState(), context_.prefs);
    if (!context_.playerData.IsTutorFinishedAndBottomPanelAvailable()) bonus.workersPercent = 0;
    return bonus.ApplyTo(state_.porterMoney.Get());
}

void Porter::AddLevels(int levelsAmount) {
    state_.porterLevel += levelsAmount;
    RecalculateAttributes();
    needSave.Emit();
}

void Porter::RecalculateAttributes() {
    movementSpeed_ = CalculateMovementSpeed(state_.porterLevel);
    // For a delivery man, this also makes DeliverySystem renew its totals.
    capacity_.Set(CalculateCapacityForLevel(state_.porterLevel) *
                  (context_.prefs.IsDeliveryX10BoosterActive() ? BoosterFactor : 1));
}

const SettingsSO::CarrierSettings& Porter::Settings() const {
    const SettingsSO::GameSettings& game = context_.playerData.CurrentGameSettings();
    if (state_.isDeliveryMan) return game.deliveryManSettings;
    return game.porterSettings;
}

// Multiplies once for each level from 2 up, so level 1 is the base capacity. Level 11 is the base
// times 1.33 eight times, then 2.66, then 1.33. Levels past the table keep the last band's growth,
// and the table must not be empty.
LargeNumber Porter::CalculateCapacityForLevel(int level) const {
    const auto& bands = Settings().capacityMilestones;
    LargeNumber capacity = Settings().baseCapacity;
    auto band = bands.begin();
    for (int reached = 2; reached <= level; ++reached) {
        while (reached > band->levelMax && std::next(band) != bands.end()) ++band;
        capacity *= band->capacityGrowth;
    }
    return capacity;
}

// Level 1 has the base speed. With a base of 0.5 and a growth of 0.1 the elevator reaches the
// maximum of 2 at level 16.
float Porter::CalculateMovementSpeed(int level) const {
    if (state_.isDeliveryMan) return DeliveryManSpeed;
    const auto& elevator = context_.playerData.CurrentGameSettings().porterSettings;
    return std::min(elevator.baseMovementSpeed + elevator.baseSpeedGrowth * static_cast<float>(level - 1),
                    MaxElevatorSpeed);
}

LevelPrices Porter::Prices(bool isDiscountActive) const {
    return {Settings().baseUpgradeCost, Settings().baseUpgradeCostGrowth, state_.porterLevel - 1, isDiscountActive};
}

LargeNumber Porter::GetUpgradeCostPrice(int upgradeCount, bool isDiscountActive) const {
    return Prices(isDiscountActive).Total(upgradeCount);
}

int Porter::GetLevelsAmountToUpgradeForPrice(LargeNumber currentUpgradeCost, bool isDiscountActive) const {
    const LargeNumber money = context_.playerData.CurrentState().Money();
    if (currentUpgradeCost >= money) return 0;
    return Prices(isDiscountActive).Affordable(money, GlobalConstant::PorterMaxLevel - state_.porterLevel);
}

}  // namespace lw
