/*
 * Runs the two legs that money travels: the elevator brings it from the lines to the warehouse,
 * and the delivery men take it from there to the player's cash. Both legs are Porters that share
 * the warehouse record, one as receiver and the others as source. SetState must come first, since
 * the elevator does not exist before it and GetElevator then throws. Upgrades and manager
 * purchases are passed on to the porters, whose capacities are summed up here.
 */
#include "core/delivery/delivery_system.hpp"

#include <algorithm>

#include "core/player/player_data.hpp"

namespace lw {

void DeliverySystem::SetState() {
    CreateMainPorter();
    for (PorterState& record : context_.playerData.CurrentState().deliveryManStates) CreateDeliveryMan(record);
    prepared_.Set(true);
}

void DeliverySystem::CreateMainPorter() {
    GameState& state = context_.playerData.CurrentState();
    std::vector<MoneySource*> lines;
    lines.reserve(state.catwalkStates.size());
    // The elevator keeps these pointers, so the line records must not move in memory while it
    // lives.
    for (CatwalkState& line : state.catwalkStates) lines.push_back(&line);
    elevator_.emplace(context_, std::move(lines), state.DeliveryState, state.porterState);
    subscriptions_ += elevator_->needSave.Subscribe([this] { needSave.Emit(); });
    isPorterCreated_.Set(true);
}

void DeliverySystem::CreateDeliveryMan(PorterState& record) {
    GameState& state = context_.playerData.CurrentState();
    Porter& man = deliveryMen_.emplace_back(context_, std::vector<MoneySource*>{&state.DeliveryState}, state, record);
    // Overrides the state that the constructor chose: a man begins at distance 1, the warehouse,
    // wherever his record left him.
    man.ChangeState(StateNames::Idle);
    record.progressDistance.Set(1);
    subscriptions_ += man.needSave.Subscribe([this] { needSave.Emit(); });
    subscriptions_ += man.Capacity().Subscribe([this] { RecalculateTotalCapacity(); });
    deliveryManCreated.Emit(&man);
}

void DeliverySystem::CreateAnotherPorter() {
    PorterState& record = context_.playerData.CurrentState().CreateNewDeliveryManState();
    // Both fields are set before the Porter is built, because its constructor reads them to decide
    // how he starts.
    record.startTimeDelay = 1;
    record.is_auto = true;
    CreateDeliveryMan(record);
}

void DeliverySystem::Update(float deltaTime) {
    GetElevator().Update(deltaTime);
    // NOLINTNEXTLINE(modernize-loop-convert): a subscriber to the cash may buy the level that adds a man.
    for (std::size_t i = 0; i < deliveryMen_.size(); ++i) deliveryMen_[i].Update(deltaTime);
}

LargeNumber DeliverySystem::DeliverOfflineMoney(int seconds, std::span<const BoosterHistoryEntry> boosterHistory) {
    // The elevator goes first, so that the men find its deliveries in the warehouse. It gets no
    // boosters, as those are applied to the men's pay-out.
    GetElevator().DeliverOfflineMoney(seconds, {});
    LargeNumber paid;
    for (Porter& man : deliveryMen_) {
        man.DeliverOfflineMoney(seconds, boosterHistory);
        paid += man.OfflineProfitSwapRP().Get();
    }
    return paid;
}

LargeNumber DeliverySystem::CalculateDeliveryCapacityForLevel(int levelsCount) const {
    LargeNumber total;
    LargeNumber last;
    int level = 0;
    for (const Porter& man : deliveryMen_) {
        level = man.State().porterLevel + levelsCount;
        total += last = man.CalculateCapacityForLevel(level);
    }
    // The last man's capacity stands in for the newcomer's.
    return AddsDeliveryMan(level - 1, level) ? total + last : total;
}

// The start is excluded and the end included, so consecutive upgrades count a milestone once: with
// one at 10, going from 8 to 10 adds a man and going from 10 to 12 does not.
bool DeliverySystem::AddsDeliveryMan(int fromLevel, int toLevel) const {
    return std::ranges::any_of(context_.playerData.CurrentGameSettings().deliveryManSettings.incrementPorterMilestones,
                               [=](int milestone) { return fromLevel < milestone && milestone <= toLevel; });
}

void DeliverySystem::RecalculateAttributes() {
    GetElevator().RecalculateAttributes();
    for (Porter& man : deliveryMen_) man.RecalculateAttributes();
}

void DeliverySystem::RecalculateTotalCapacity() {
    LargeNumber total;
    for (const Porter& man : deliveryMen_) total += man.Capacity().Get();
    // Set before the total, so that a subscriber to the total reads a matching rate. A total of
    // 100 gives 20 per second.
    amountPerSecond_.Set(total * RoundsPerSecond);
    totalCapacity_.Set(total);
}

void DeliverySystem::UpgradeMainPorterToNextLevel(int levels) {
    GetElevator().AddLevels(levels);
    upgraded.Emit();
}

void DeliverySystem::UpgradeDeliveryManToNextLevel(int levels) {
    for (Porter& man : deliveryMen_) man.AddLevels(levels);
    // Needs at least one man. The levels are already added here, so the old level is found by
    // subtracting them.
    const int level = deliveryMen_.front().State().porterLevel;
    if (AddsDeliveryMan(level - levels, level)) {
        CreateAnotherPorter();
        milestoneReached.Emit();
    }
    upgraded.Emit();
}

void DeliverySystem::ElevatorManagerBought() {
    GetElevator().State().is_auto = true;
    GetElevator().TryToActivate();
    needSave.Emit();
}

void DeliverySystem::ShopManagerBought() {
    const bool hasWork = context_.playerData.CurrentState().DeliveryState.Money() > 0;
    for (Porter& man : deliveryMen_) {
        man.State().is_auto = true;
        // With an empty warehouse nobody is sent: an idle automatic man sets to work by himself
        // once there is money.
        if (hasWork) man.TryToActivate();
    }
    needSave.Emit();
}

}  // namespace lw
