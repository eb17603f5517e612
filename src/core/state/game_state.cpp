/*
 * Carries out the changes to one location's state: income, rocket progress, tools, delivery men,
 * boosters, workers and eggs. Income flows through `IncrementMoney`, which also feeds the rocket
 * while the quest is a rocket stage. The `Generate` methods for slots only add what is absent, so
 * they suit fresh and loaded states alike. Lookups return pointers into the vectors, which hold
 * only until a vector grows.
 */
#include "core/state/game_state.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "core/state/global_constant.hpp"
#include "core/time/dates.hpp"
#include "engine/base/saturate.hpp"

namespace lw {
namespace {

template <class Slot>
Slot* FindById(std::vector<Slot>& slots, int id) {
    const auto found = std::ranges::find(slots, id, &Slot::id);
    return found == slots.end() ? nullptr : &*found;
}

// Keeps the order of the slots and copies none.
template <class Slot>
std::vector<const Slot*> Select(const std::vector<Slot>& slots, auto wanted) {
    std::vector<const Slot*> selected;
    for (const Slot& slot : slots) {
        if (wanted(slot)) selected.push_back(&slot);
    }
    return selected;
}

}  // namespace

void GameState::IncrementMoney(LargeNumber amount) {
    // A negative amount changes neither the money nor the rocket.
    if (amount < LargeNumber()) return;
    Deposit(playerMoney, amount);
    CheckToIncrementBuildRocketProgress(amount);
}

void GameState::CheckToIncrementBuildRocketProgress(LargeNumber amount) {
    // The tool multiplier raises the rocket progress only; the wallet gets the plain amount.
    if (questState.IsRocketStage()) Deposit(buildRocketProgress, amount * GetToolMultiplier());
}

void GameState::IncrementBuildRocketProgress(int percents) {
    if (percents <= 0 || !questState.IsRocketStage()) return;
    // The share is taken from the target of the current stage, without the tool multiplier: 25
    // percent of 8,000 adds 2,000.
    Deposit(buildRocketProgress, questState.lnTargetAmount / 100.0 * static_cast<double>(percents));
}

LargeNumber GameState::GetToolMultiplier() const {
    return GlobalConstant::ToolMultipliers.at(currentToolType.Get());
}

void GameState::TryIncrementToolInfo(int seconds, UtcTime now) {
    currentToolType.Set(std::min(currentToolType.Get() + 1, GlobalConstant::MaxToolLevel));
    const std::int64_t end = toolsUpgradeFinishedAt.Get();
    // Zero means that no timer runs. With an end of 1000, 60 seconds more give 1060; with none, at
    // time 5000, they give 5060. The time is added even when the level is already at its maximum.
    toolsUpgradeFinishedAt.Set((end > 0 ? end : Extension::TotalSeconds(now)) + seconds);
}

void GameState::ResetToolInfo() {
    currentToolType.Set(0);
    toolsUpgradeFinishedAt.Set(0);
}

bool GameState::IsTutorialFinished() const {
    return isTutorialFinished || tutorialStep.Get() >= TutorialSteps::TutorialFinished;
}

int GameState::OpenLinesCount() const {
    return static_cast<int>(std::ranges::count_if(catwalkStates, &CatwalkState::is_active));
}

void GameState::ConfigureMoonState() {
    firstLineRollCounter = firstElevatorDelivered = firstCuriersRollDelivered = firstLineUpgraded = 1;
    secondCuriersRollDelivered = shopManagerHired = liftManagerHired = lineManagerHired = 1;
    isFirstRocketStageBuilt = true;
    porterState.is_auto = true;
    for (PorterState& deliveryMan : deliveryManStates) deliveryMan.is_auto = true;
    // There must be a line already, as `front()` is undefined on an empty vector.
    catwalkStates.front().is_active = true;
    tutorialPhase = 2;
}

PorterState& GameState::CreateNewDeliveryManState() {
    // Needs at least one delivery man to copy from. The new record is built in full before it is
    // appended, so `last` is no longer read if the others move. Taking the next id keeps ids equal
    // to indices.
    const PorterState& last = deliveryManStates.back();
    return deliveryManStates.emplace_back(PorterState{
        .porterLevel = last.porterLevel, .isDeliveryMan = true, .is_auto = last.is_auto, .id = last.id + 1});
}

bool GameState::CanReceiveUraniumByClickingOnAMinion(LocalTime now) {
    // Asking can change the state: once the time allows it, the count starts over. The answer
    // itself does not use up a reward.
    if (CanReceiveUraniumByTime(now)) receivedUraniumCount = 0;
    return receivedUraniumCount < maxReceivedUraniumCount;
}

void GameState::RemoveBooster(const FiniteBooster& finiteBooster) {
    // Compares addresses, not contents, so the caller must pass the element itself; a copy removes
    // nothing. The reference is dead afterwards, while the other boosters of the list stay where
    // they are, as their tickers require.
    finiteBoosters.remove_if([removed = &finiteBooster](const FiniteBooster& each) { return &each == removed; });
}

void GameState::AdsBoosterStopped(std::int64_t timeLeft) {
    adsBoosterTimeLeft.Set(timeLeft);
    adsCounter = 0;
}

void GameState::GenerateWorkerSettings() {
    // Starts at the present size, so existing workers keep their progress and a full list stays as
    // it is. The rarity follows from the id: with 4 slots per rarity, ids 0 to 3 are `Common` and
    // 4 to 7 `Rare`.
    for (int id = static_cast<int>(workerSlots.size()); id < workerSlotsCount; ++id) {
        ApplyWorkerLevel(
            workerSlots.emplace_back(WorkerSlotData{.id = id,
                                                    .isOpen = id == 0,
                                                    .currentCardsAmount = Property(id == 0 ? 1 : 0),
                                                    .type = static_cast<RarityType>(id / workerSlotsPerRarity),
                                                    .rocketBuildingProgressIncrease = 0.1f,
                                                    .spawnChanceTotal = 3}));
    }
}

std::vector<const WorkerSlotData*> GameState::GetWorkerSlotsOfType(RarityType type) const {
    return Select(workerSlots, [type](const WorkerSlotData& slot) { return slot.type == type; });
}

WorkerSlotData& GameState::AddNewCardsToSomeWorkerSlot(RarityType type, int cardsAmount) {
    // The cards go to the first worker of the rarity, even if others share it.
    const auto slot = std::ranges::find(workerSlots, type, &WorkerSlotData::type);
    if (slot == workerSlots.end()) throw std::out_of_range(fmt::format("No worker has the rarity {}", NameOf(type)));
    slot->isOpen = true;
    // The sum is made in double, where it cannot overflow as two ints could.
    slot->currentCardsAmount.Set(Saturate(static_cast<double>(slot->currentCardsAmount.Get()) + cardsAmount));
    return *slot;
}

WorkerSlotData* GameState::GetWorkerData(int id) {
    return FindById(workerSlots, id);
}

int GameState::CardsToLeave(int level) const {
    // Levels past the table use its last entry: with 5 entries, level 9 reads entry 4. The table
    // must not be empty.
    return totalCards[std::clamp(level, 0, static_cast<int>(totalCards.size()) - 1)];
}

void GameState::ApplyWorkerLevel(WorkerSlotData& worker) const {
    // Rarer workers earn more per level. With a base of 0.5 and an index of 2 a level is worth
    // 1.5, so level 4 has a total of 6 and an increase of 1.5. Must run again whenever the level
    // changes, since the results are stored.
    const float perLevel = incomeBonusBase * static_cast<float>(IndexOf(worker.type) + 1);
    const int level = worker.level.Get();
    worker.maxCardsAmount = CardsToLeave(level);
    worker.bonusProfitTotal = perLevel * static_cast<float>(level);
    worker.bonusProfitIncrease = perLevel * static_cast<float>(level + 1) - worker.bonusProfitTotal;
}

void GameState::GenerateEggSlotSettings(UtcTime now) {
    for (int id = static_cast<int>(eggSlots.size()); id < eggSlotsCount; ++id) {
        eggSlots.push_back({id, now, Property(EggState::EmptyAdsAvailable), RarityType::None});
    }
}

std::vector<const EggSlotData*> GameState::GetInProgressEggs() const {
    return Select(eggSlots, [](const EggSlotData& slot) { return slot.eggState.Get() == EggState::InProgress; });
}

bool GameState::HasEmptyEggSlot() const {
    return std::ranges::any_of(
        eggSlots, [](const EggSlotData& slot) { return slot.eggState.Get() == EggState::EmptyAdsAvailable; });
}

EggSlotData* GameState::FirstEmptyEggSlot() {
    for (EggSlotData& slot : eggSlots) {
        if (slot.eggState.Get() == EggState::EmptyAdsAvailable) return &slot;
    }
    return nullptr;
}

bool GameState::AddNewEggToSlot(RarityType rarityType) {
    EggSlotData* slot = FirstEmptyEggSlot();
    // With no empty slot the egg is not kept, and the caller learns it from the result.
    if (!slot) return false;
    // The rarity goes first, so that those who follow the state see it.
    slot->rarityType = rarityType;
    slot->eggState.Set(EggState::Activate);
    return true;
}

EggSlotData* GameState::GetEggSettings(int id) {
    return FindById(eggSlots, id);
}

void GameState::GenerateDailyDeliveryRewardDates(UtcTime now) {
    using std::chrono::days;
    dailyDeliveryRewards.clear();
    for (int day = 0; day < dailyDeliveryDays; ++day) {
        // Dates are midnights in UTC. Generated on 4 July at 18:30, the list starts with 4 July,
        // already received, and goes on with 5 July.
        dailyDeliveryRewards.push_back({.date = floor<days>(now) + days(day), .isReceived = day == 0});
    }
}

}  // namespace lw
