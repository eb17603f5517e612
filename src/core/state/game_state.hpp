#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <list>
#include <vector>

#include "core/state/enums.hpp"
#include "core/state/finite_booster.hpp"
#include "core/state/production_records.hpp"
#include "core/state/progress_records.hpp"

namespace lw {

/// Everything that is saved for one location, and the end of the money's road.
///
/// Once ValidateInfo has completed it, every record in it keeps its address for as long as the location is loaded (a
/// booster until it is removed), so views may hold references. Whole-number instants are Unix seconds.
struct GameState final : MoneyReceiver, MoneySource {
    static constexpr int workerSlotsCount = 40;
    static constexpr int workerSlotsPerRarity = 10;
    static constexpr int eggSlotsCount = 3;
    static constexpr int dailyDeliveryDays = 30;
    static constexpr int maxReceivedUraniumCount = 5;

    /// A negative amount is ignored. During a rocket-stage quest the money also builds the rocket.
    void IncrementMoney(LargeNumber amount) override;
    void DecrementAmount(LargeNumber amount) override { Withdraw(playerMoney, amount); }
    /// No carrier ever empties the player's cash.
    void ClearMoney() override {}
    LargeNumber Money() const override { return playerMoney.Get(); }
    bool IsAvailable() const override { return true; }

    /// Both do nothing outside the rocket-stage quests. The percentage is of the quest's target.
    void CheckToIncrementBuildRocketProgress(LargeNumber amount);
    void IncrementBuildRocketProgress(int percents);

    LargeNumber GetToolMultiplier() const;
    /// Raises the tool's level, if it can rise, and makes it run that much longer.
    void TryIncrementToolInfo(int seconds, UtcTime now);
    void ResetToolInfo();

    bool IsTutorialFinished() const;
    int OpenLinesCount() const;

    /// Skips the opening of the game, which the player has already seen on the Earth.
    void ConfigureMoonState();

    /// Appends a delivery man with the last one's level and manager.
    PorterState& CreateNewDeliveryManState();

    bool CanReceiveUraniumByTime(LocalTime now) const { return nextMinionUraniumBonusStartAt <= now; }
    /// Starts counting the drops anew once their window is over.
    bool CanReceiveUraniumByClickingOnAMinion(LocalTime now);

    void RemoveBooster(const FiniteBooster& finiteBooster);
    void AdsBoosterStopped(std::int64_t timeLeft);
    void DeliveryX10BoosterStopped(std::int64_t timeLeft) { x10DeliveryTimeLeft.Set(timeLeft); }

    /// Creates the slots that are missing. A first set starts with one open worker.
    void GenerateWorkerSettings();
    std::vector<const WorkerSlotData*> GetWorkerSlotsOfType(RarityType type) const;
    /// Opens the first slot of that rarity and adds to it. Throws std::out_of_range for a rarity without workers.
    WorkerSlotData& AddNewCardsToSomeWorkerSlot(RarityType type, int cardsAmount);
    /// Null for an unknown id.
    WorkerSlotData* GetWorkerData(int id);
    /// The cards it takes to leave a level. The top level, which cannot be left, repeats the last entry.
    int CardsToLeave(int level) const;
    /// Sets the cards needed and the profit bonus from the worker's level and rarity.
    void ApplyWorkerLevel(WorkerSlotData& worker) const;

    /// Creates the slots that are missing.
    void GenerateEggSlotSettings(UtcTime now);
    std::vector<const EggSlotData*> GetInProgressEggs() const;
    bool HasEmptyEggSlot() const;
    /// Where the next egg would go; null if nowhere.
    EggSlotData* FirstEmptyEggSlot();
    /// False if no slot is empty: the egg is then dropped.
    bool AddNewEggToSlot(RarityType rarityType);
    /// Null for an unknown id.
    EggSlotData* GetEggSettings(int id);

    /// Replaces the days; the first is today in UTC, and already received. Only the Earth's days count.
    void GenerateDailyDeliveryRewardDates(UtcTime now);

    LocationType locationType = LocationType::Earth;
    LNReactiveProperty playerMoney;
    LNReactiveProperty buildRocketProgress;
    PorterState porterState;                 ///< The elevator.
    std::deque<CatwalkState> catwalkStates;  ///< Indexed by id, as are the delivery men and all slots.
    std::deque<PorterState> deliveryManStates;
    std::vector<DailyDeliveryReward> dailyDeliveryRewards;
    lw::DeliveryState DeliveryState;  ///< The warehouse.
    std::int64_t file_updated_time = 0;
    std::int64_t file_created_time = 0;
    std::list<FiniteBooster> finiteBoosters;
    QuestState questState;
    Property<std::int64_t> toolsUpgradeFinishedAt;  ///< 0 while no tool runs.
    Property<int> currentToolType;
    RarityType currentEggType = RarityType::Common;  ///< Of the egg that was last offered as a gift.
    LocalTime nextMinionUraniumBonusStartAt;
    std::optional<UtcTime> discountUpgradeBoosterFinishTime;
    UtcTime discountUpgradeBoosterCooldownFinishTime;
    int receivedUraniumCount = 0;
    UtcTime thisMonthOfferFinishedAt;
    Property<int> viewedAdsCounter;
    UtcTime interstitialCooldownEndedAt;
    Property<TutorialSteps> tutorialStep;
    int tutorialPhase = 0;  ///< From 0 to 2. Nothing is saved during phase 0.
    bool isFirstRocketStageBuilt = false;
    MinionTheme minionTheme = MinionTheme::Earth;
    bool isTutorialFinished = false;
    AnalyticsModel analyticsModel;
    std::vector<float> minionSpawnChances{0.74f, 0.2f, 0.05f, 0.01f};  ///< Weights, by rarity.
    int lineUpgradeCounter = 0;
    int liftUpgradeCounter = 0;
    int shopUpgradeCounter = 0;
    int rocketStageCount = 0;  ///< The stage under construction; -1 once the rocket is complete.
    float incomeBonusBase = 0.5f;
    std::array<int, 10> totalCards{1, 3, 5, 7, 15, 40, 80, 160, 320, 600};
    std::vector<WorkerSlotData> workerSlots;
    std::vector<EggSlotData> eggSlots;
    std::array<Property<std::int64_t>, 3>
        incomeBoosterTimeLeft;  ///< When each shop slot's booster ends; 0 if none ran.

    // The rest is not saved.
    Property<BadgeState> discountUpgradeState;
    Property<std::int64_t> adsBoosterTimeLeft;
    Property<std::int64_t> x10DeliveryTimeLeft;
    int adsCounter = 0;  ///< Ad grants of the time booster since it last started.
    int firstLineRollCounter = 0;
    int firstElevatorDelivered = 0;
    int firstCuriersRollDelivered = 0;
    int firstLineUpgraded = 0;
    int secondCuriersRollDelivered = 0;
    int shopManagerHired = 0;
    int liftManagerHired = 0;
    int lineManagerHired = 0;
    int secondLineUnlocked = 0;
};

}  // namespace lw
