#pragma once

#include <cstdint>

#include "core/money/large_number.hpp"
#include "core/state/enums.hpp"
#include "engine/signals/property.hpp"
#include "engine/time/clock.hpp"

namespace lw {

/// A location's current quest; `undefined` while it has none.
struct QuestState {
    /// `undefined` after the last quest.
    QuestType GetNextQuestType() const {
        const auto next = static_cast<QuestType>(IndexOf(questType) + 1);
        return IsDefined(next) ? next : QuestType::undefined;
    }

    bool IsRocketStage() const { return questType >= QuestType::build_rocket_stage_1; }

    int targetAmount = 0;
    int currentAmount = 0;
    bool isLnTarget = false;  ///< Whether the quest counts with the two amounts below instead of the two above.
    LargeNumber lnTargetAmount;
    LargeNumber lnCurrentAmount;
    QuestType questType = QuestType::undefined;
};

/// A worker, levelled with cards. Each `Increase` is what the next level adds to its `Total`.
struct WorkerSlotData {
    int id = 0;
    bool isOpen = false;
    Property<int> level{1};
    Property<int> currentCardsAmount;
    int maxCardsAmount = 0;  ///< The cards that the next level takes.
    RarityType type = RarityType::Common;
    float rocketBuildingProgressTotal = 0;
    float rocketBuildingProgressIncrease = 0;
    float bonusProfitTotal = 0;  ///< In percent.
    float bonusProfitIncrease = 0;
    float spawnChanceTotal = 0;
    float spawnChanceIncrease = 0;
};

/// A place in which one egg waits and hatches.
struct EggSlotData {
    int id = 0;
    UtcTime timeToOpenEggSlot;
    Property<EggState> eggState;
    RarityType rarityType = RarityType::Common;
};

/// One day of the daily delivery.
struct DailyDeliveryReward {
    UtcTime date;  ///< Midnight.
    bool isReceived = false;
};

/// The counters behind the analytics milestones.
struct AnalyticsModel {
    int rewardedVideoAmount = 0;
    int rewardedVideoPerDay0Amount = 0;
    int rewardedVideoPerDay1Amount = 0;
    int rewardedVideoPerDay2Amount = 0;
    int interstitialAmount = 0;
    int interstitialPerDay0Amount = 0;
    int interstitialPerDay1Amount = 0;
    int interstitialPerDay2Amount = 0;
    int rollingRetentionDay = 0;
    int daySpendAmount = 0;
    int dayRowAmount = 0;
    std::int64_t timeSpent = 0;
};

}  // namespace lw
