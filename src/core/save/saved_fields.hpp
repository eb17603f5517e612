/*
 * Hands the members of each saved record to a visitor, one call of `visit(key, member)` per member
 * in a fixed order. There is one `VisitFields` overload per record type, and the type of `record`
 * picks it. A const record passes const members, which suits writing, and a mutable one passes
 * members that can be assigned, which suits reading. Nothing here descends: a nested record or a
 * container reaches the visitor whole, and the visitor has to call `VisitFields` for what is
 * inside.
 */
#pragma once

#include <concepts>
#include <type_traits>

#include "core/save/save_data.hpp"

// The keys of every saved record, in the order in which they are written. Reading and writing both go by these lists.

namespace lw {

// Lets one overload take both `Record` and `const Record`, because `auto&` deduces the const along
// with the type. The match is exact, so a derived type finds no overload here.
template <class T, class Record>
concept MaybeConst = std::same_as<std::remove_const_t<T>, Record>;

/// A key that the format has and the game does not need: it is written as a zero amount and never read.
struct StoredZero {};

// The key is the spelling of the member, so `LW_FIELD(rocketCoins)` becomes `visit("rocketCoins",
// record.rocketCoins)`. Renaming a member therefore renames its key, and older saves would no
// longer match. The macro relies on parameters called `record` and `visit`.
#define LW_FIELD(name) visit(#name, record.name)

void VisitFields(MaybeConst<SaveData> auto& record, auto&& visit) {
    LW_FIELD(gameStates);
    LW_FIELD(eventTasksState);
    LW_FIELD(lastLocationType);
    LW_FIELD(rocketCoins);
}

// Only what is listed here takes part in a save. Members such as `adsCounter`,
// `adsBoosterTimeLeft` and `firstLineRollCounter` are not visited, so a state that is read back
// has whatever its creation gives them.
void VisitFields(MaybeConst<GameState> auto& record, auto&& visit) {
    LW_FIELD(locationType);
    LW_FIELD(playerMoney);
    LW_FIELD(buildRocketProgress);
    LW_FIELD(porterState);
    LW_FIELD(catwalkStates);
    LW_FIELD(deliveryManStates);
    LW_FIELD(dailyDeliveryRewards);
    // Here the member bears the name of its type, which is why this key begins with a capital
    // letter.
    LW_FIELD(DeliveryState);
    LW_FIELD(file_updated_time);
    LW_FIELD(file_created_time);
    LW_FIELD(finiteBoosters);
    // A temporary is passed instead of a member, so the visitor has to accept an rvalue and tell
    // `StoredZero` apart by its type.
    visit("zeroLN", StoredZero{});
    LW_FIELD(questState);
    LW_FIELD(toolsUpgradeFinishedAt);
    LW_FIELD(currentToolType);
    LW_FIELD(currentEggType);
    LW_FIELD(nextMinionUraniumBonusStartAt);
    LW_FIELD(discountUpgradeBoosterFinishTime);
    LW_FIELD(discountUpgradeBoosterCooldownFinishTime);
    LW_FIELD(receivedUraniumCount);
    LW_FIELD(thisMonthOfferFinishedAt);
    LW_FIELD(viewedAdsCounter);
    LW_FIELD(interstitialCooldownEndedAt);
    LW_FIELD(tutorialStep);
    LW_FIELD(tutorialPhase);
    LW_FIELD(isFirstRocketStageBuilt);
    LW_FIELD(minionTheme);
    LW_FIELD(isTutorialFinished);
    LW_FIELD(analyticsModel);
    LW_FIELD(minionSpawnChances);
    LW_FIELD(lineUpgradeCounter);
    LW_FIELD(liftUpgradeCounter);
    LW_FIELD(shopUpgradeCounter);
    LW_FIELD(rocketStageCount);
    LW_FIELD(incomeBonusBase);
    LW_FIELD(totalCards);
    LW_FIELD(workerSlots);
    LW_FIELD(eggSlots);
    LW_FIELD(incomeBoosterTimeLeft);
}

void VisitFields(MaybeConst<CatwalkState> auto& record, auto&& visit) {
    LW_FIELD(catwalkMoney);
    LW_FIELD(upgradeLevel);
    LW_FIELD(levelCount);
    LW_FIELD(started_at);
    LW_FIELD(is_auto);
    LW_FIELD(id);
    LW_FIELD(is_active);
    LW_FIELD(isWithUpgradeReminder);
    LW_FIELD(prestige);
    LW_FIELD(lastSaveTime);
    visit("zeroLN", StoredZero{});
    LW_FIELD(lastUpgradeAdsTime);
}

// Serves `porterState` as well as each entry of `deliveryManStates`; `isDeliveryMan` is stored to
// tell the two apart.
void VisitFields(MaybeConst<PorterState> auto& record, auto&& visit) {
    LW_FIELD(porterMoney);
    LW_FIELD(porterLevel);
    LW_FIELD(isDeliveryMan);
    LW_FIELD(progressDistance);
    visit("zeroLN", StoredZero{});
    LW_FIELD(is_auto);
    LW_FIELD(startTimeDelay);
    LW_FIELD(id);
    LW_FIELD(simulatedTime);
    LW_FIELD(offlineCapacitor);
    LW_FIELD(shopUpgradeAdsTime);
    LW_FIELD(elevatorUpgradeAdsTime);
}

void VisitFields(MaybeConst<DeliveryState> auto& record, auto&& visit) {
    LW_FIELD(warehouseMoney);
    visit("zeroLN", StoredZero{});
}

void VisitFields(MaybeConst<QuestState> auto& record, auto&& visit) {
    LW_FIELD(targetAmount);
    LW_FIELD(currentAmount);
    LW_FIELD(isLnTarget);
    LW_FIELD(lnTargetAmount);
    LW_FIELD(lnCurrentAmount);
    LW_FIELD(questType);
}

// The end of a booster is not stored, as it follows from `startTime` and `duration`. `timeLeft`
// arrives as a `Property`, not as a bare number, so the visitor must get and set its value.
void VisitFields(MaybeConst<FiniteBooster> auto& record, auto&& visit) {
    LW_FIELD(type);
    LW_FIELD(id);
    LW_FIELD(coof);
    LW_FIELD(startTime);
    LW_FIELD(duration);
    LW_FIELD(is_profit_booster);
    LW_FIELD(timeLeft);
}

// `maxCardsAmount` and the two profit bonuses are stored although `GameState::ApplyWorkerLevel`
// can work them out again from `level` and `type`.
void VisitFields(MaybeConst<WorkerSlotData> auto& record, auto&& visit) {
    LW_FIELD(id);
    LW_FIELD(isOpen);
    LW_FIELD(level);
    LW_FIELD(currentCardsAmount);
    LW_FIELD(maxCardsAmount);
    LW_FIELD(type);
    LW_FIELD(rocketBuildingProgressTotal);
    LW_FIELD(rocketBuildingProgressIncrease);
    LW_FIELD(bonusProfitTotal);
    LW_FIELD(bonusProfitIncrease);
    LW_FIELD(spawnChanceTotal);
    LW_FIELD(spawnChanceIncrease);
}

void VisitFields(MaybeConst<EggSlotData> auto& record, auto&& visit) {
    LW_FIELD(id);
    LW_FIELD(timeToOpenEggSlot);
    LW_FIELD(eggState);
    LW_FIELD(rarityType);
}

void VisitFields(MaybeConst<DailyDeliveryReward> auto& record, auto&& visit) {
    LW_FIELD(date);
    LW_FIELD(isReceived);
}

void VisitFields(MaybeConst<AnalyticsModel> auto& record, auto&& visit) {
    LW_FIELD(rewardedVideoAmount);
    LW_FIELD(rewardedVideoPerDay0Amount);
    LW_FIELD(rewardedVideoPerDay1Amount);
    LW_FIELD(rewardedVideoPerDay2Amount);
    LW_FIELD(interstitialAmount);
    LW_FIELD(interstitialPerDay0Amount);
    LW_FIELD(interstitialPerDay1Amount);
    LW_FIELD(interstitialPerDay2Amount);
    LW_FIELD(rollingRetentionDay);
    LW_FIELD(daySpendAmount);
    LW_FIELD(dayRowAmount);
    LW_FIELD(timeSpent);
}

void VisitFields(MaybeConst<EventTasksState> auto& record, auto&& visit) {
    LW_FIELD(eventTasksProgressStates);
    LW_FIELD(canClaim);
    LW_FIELD(eggsToOpen);
}

void VisitFields(MaybeConst<EventTasksProgressState> auto& record, auto&& visit) {
    LW_FIELD(settings);
    LW_FIELD(isDone);
}

void VisitFields(MaybeConst<SettingsSO::EventTaskSettings> auto& record, auto&& visit) {
    LW_FIELD(type);
    LW_FIELD(targetAmount);
    LW_FIELD(rewards);
}

void VisitFields(MaybeConst<SettingsSO::EventReward> auto& record, auto&& visit) {
    LW_FIELD(type);
    LW_FIELD(amount);
    LW_FIELD(eggType);
}

// An amount is stored as a small record of two keys, and neither part gives the amount without the
// other.
void VisitFields(MaybeConst<LargeNumber> auto& record, auto&& visit) {
    LW_FIELD(coefficient);
    LW_FIELD(magnitude);
}

#undef LW_FIELD

}  // namespace lw
