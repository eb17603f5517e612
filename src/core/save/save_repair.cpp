/*
 * Brings a parsed save into a state that play can start from. RepairSave drops duplicate
 * locations, passes each remaining state through ValidateInfo, makes sure that there is an Earth,
 * and then repairs what the locations share. Numbers are clamped and undefined enum values
 * replaced, while lines, workers and eggs are rebuilt as full lists of blanks into which PlaceById
 * puts the stored records. AddNewState sends a fresh state down the same path, so the repair also
 * fills in new games. The order of steps matters, as some read what earlier ones have corrected.
 */
#include "core/save/save_repair.hpp"

#include <algorithm>
#include <set>

#include "core/state/date_text.hpp"
#include "core/state/global_constant.hpp"
#include "core/time/dates.hpp"

namespace lw {
namespace {

constexpr double StartingCash = 20;

/// Saves have always held one record more than there are lines.
constexpr int LineRecordCount = SettingsSO::LineCount + 1;

// Far beyond anything that play reaches, yet small enough for sums and loops over them to stay harmless.
constexpr int MaxCount = 1'000'000'000;
constexpr float MaxFactor = 1e6f;
constexpr int MaxUpgradeLevel = 100;
constexpr std::size_t MaxDeliveryMen = 16;
constexpr float MaxStartDelay = 60;
constexpr int MaxEggsPerReward = 100;

// The bounds take no part in deducing T, so it comes from the value alone, and a plain 0 or an int
// constant converts to it.
template <class T>
void Clamp(T& value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    value = std::clamp(value, low, high);
}

template <class T>
void Clamp(Property<T>& value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    value.Set(std::clamp(value.Get(), low, high));
}

void ClampCounts(auto&... counts) {
    (Clamp(counts, 0, MaxCount), ...);
}
void ClampFactors(auto&... factors) {
    (Clamp(factors, 0, MaxFactor), ...);
}
// Takes times kept as plain integers, which must count in the ticks of LatestDate.
void ClampTimes(auto&... times) {
    (Clamp(times, 0, LatestDate.time_since_epoch().count()), ...);
}

// The coefficient carries the sign, so the magnitude need not be looked at.
void ClearDebt(LargeNumber& amount) {
    if (amount.coefficient < 0) amount = {};
}

void ClearDebt(LNReactiveProperty& held) {
    if (held.Get().coefficient < 0) Empty(held);
}

template <NamedEnum Enum>
void ResetIfUndefined(Enum& value) {
    if (!IsDefined(value)) value = Enum{};
}

// Both arguments must have the same type, which keeps a local time from being filled with a UTC
// one.
template <class Time>
void FillIfUnset(Time& time, Time now) {
    if (time == Time{}) time = now;
}

/// Puts each stored record in the place of the blank that has its id. One whose id is impossible or taken gets the
/// first place left over, if there is one.
template <class List>
void PlaceById(const List& stored, List& places) {
    // The id of each blank must equal its index, because records are placed by indexing with their
    // id. With blanks 0 to 2 and stored ids 1, 1 and 7, the first record takes place 1, the second
    // goes to 0 and the third to 2.
    std::set<int> free;
    for (const auto& blank : places) free.insert(blank.id);
    std::vector<const typename List::value_type*> strays;
    for (const auto& record : stored) {
        // The erase succeeds just once for each id, and not at all for one without a blank, so it
        // catches duplicates and guards the index below.
        if (free.erase(record.id)) {
            places[record.id] = record;
        } else {
            strays.push_back(&record);
        }
    }
    // Strays are placed in stored order, lowest free id first; those left when the places run out
    // are dropped.
    for (auto stray = strays.begin(); stray != strays.end() && !free.empty(); ++stray) {
        const int id = free.extract(free.begin()).value();
        places[id] = **stray;
        // The copy brought its old id along, which would break the match of id and index.
        places[id].id = id;
    }
}

void RepairLine(CatwalkState& line) {
    // The extra record has the id LineCount and belongs to no line, so it must not be active.
    if (line.id >= SettingsSO::LineCount) line.is_active = false;
    // The first line and any active one have at least level 1; other lines may stay at 0.
    Clamp(line.levelCount, line.is_active || line.id == 0 ? 1 : 0, GlobalConstant::ProductionLineMaxLevel);
    Clamp(line.upgradeLevel, 0, MaxUpgradeLevel);
    ClampTimes(line.started_at);
    ClearDebt(line.catwalkMoney);
}

void RepairLines(GameState& state) {
    const auto stored = std::exchange(state.catwalkStates, {});
    // A list that is too short, an empty one included, brings the starting cash. The rebuilt list
    // is long enough, so a second repair does not pay again.
    if (stored.size() < SettingsSO::LineCount) state.IncrementMoney(StartingCash);
    // A list of exactly LineCount records keeps its length; any other length becomes
    // LineRecordCount.
    const int count = stored.size() == SettingsSO::LineCount ? SettingsSO::LineCount : LineRecordCount;
    for (int id = 0; id < count; ++id) state.catwalkStates.emplace_back().id = id;
    PlaceById(stored, state.catwalkStates);
    for (CatwalkState& line : state.catwalkStates) {
        RepairLine(line);
        // Whatever time the line had stored is replaced by that of its state, which RepairTimes
        // has already clamped.
        line.lastSaveTime = state.file_updated_time;
    }
}

void RepairPorter(PorterState& porter, bool isDeliveryMan, int id) {
    porter.isDeliveryMan = isDeliveryMan;
    porter.id = id;
    Clamp(porter.porterLevel, 1, GlobalConstant::PorterMaxLevel);
    // A delivery man's distance runs from 0 to 1, the porter's from 0 to LineCount.
    Clamp(porter.progressDistance, 0, isDeliveryMan ? 1 : SettingsSO::LineCount);
    Clamp(porter.startTimeDelay, 0, MaxStartDelay);
    Clamp(porter.simulatedTime, 0, GlobalConstant::MaxOfflineTime);
    ClearDebt(porter.porterMoney);
    ClearDebt(porter.offlineCapacitor);
}

void RepairDelivery(GameState& state) {
    ClearDebt(state.DeliveryState.warehouseMoney);
    RepairPorter(state.porterState, false, 0);
    auto& deliveryMen = state.deliveryManStates;
    // No delivery men become one and 40 become 16, the surplus going from the end.
    deliveryMen.resize(std::clamp<std::size_t>(deliveryMen.size(), 1, MaxDeliveryMen));
    for (int id = 0; PorterState & deliveryMan : deliveryMen) RepairPorter(deliveryMan, true, id++);
}

void RepairWorker(WorkerSlotData& worker, const GameState& state) {
    const int level = std::clamp(worker.level.Get(), 1, GlobalConstant::MaxWorkerLevel);
    // Ids run rarity by rarity: with 4 slots to each, id 9 would have the rarity of value 2. The
    // id is reliable here because PlaceById has matched it to the index.
    const auto type = static_cast<RarityType>(worker.id / GameState::workerSlotsPerRarity);
    // The level's effects are applied again only if the level or the type had to be corrected;
    // otherwise the stored bonuses stay and are merely clamped below.
    if (level != worker.level.Get() || type != worker.type) {
        worker.level.Set(level);
        worker.type = type;
        state.ApplyWorkerLevel(worker);
    }
    worker.maxCardsAmount = state.CardsToLeave(level);
    ClampCounts(worker.currentCardsAmount);
    ClampFactors(worker.bonusProfitTotal, worker.bonusProfitIncrease, worker.spawnChanceTotal,
                 worker.spawnChanceIncrease, worker.rocketBuildingProgressTotal, worker.rocketBuildingProgressIncrease);
}

void RepairWorkers(GameState& state) {
    ClampFactors(state.incomeBonusBase);
    for (int& cards : state.totalCards) Clamp(cards, 1, MaxCount);
    const auto stored = std::exchange(state.workerSlots, {});
    state.GenerateWorkerSettings();
    PlaceById(stored, state.workerSlots);
    for (WorkerSlotData& worker : state.workerSlots) RepairWorker(worker, state);
}

// Keeps state and rarity in agreement: a slot has no rarity exactly when it is EmptyAdsAvailable.
// The rarity is looked at first, so a slot with neither a rarity nor a defined state becomes empty
// instead of Activate. An undefined rarity above the range, in a slot that is not empty, becomes
// Legendary.
void RepairEgg(EggSlotData& slot) {
    if (slot.rarityType == RarityType::None) slot.eggState.Set(EggState::EmptyAdsAvailable);
    if (!IsDefined(slot.eggState.Get())) slot.eggState.Set(EggState::Activate);
    if (slot.eggState.Get() == EggState::EmptyAdsAvailable) {
        slot.rarityType = RarityType::None;
    } else {
        Clamp(slot.rarityType, RarityType::Common, RarityType::Legendary);
    }
}

void RepairEggs(GameState& state, UtcTime now) {
    const auto stored = std::exchange(state.eggSlots, {});
    state.GenerateEggSlotSettings(now);
    PlaceById(stored, state.eggSlots);
    std::ranges::for_each(state.eggSlots, RepairEgg);
    Clamp(state.currentEggType, RarityType::Common, RarityType::Legendary);
}

/// A day whose date was unreadable takes it from a day that has one; with none left, the delivery goes on tomorrow.
void RepairDailyDelivery(std::vector<DailyDeliveryReward>& rewards, UtcTime now) {
    using std::chrono::days;
    if (rewards.size() > GameState::dailyDeliveryDays) rewards.resize(GameState::dailyDeliveryDays);
    const auto dated = std::ranges::find_if(rewards, [](const auto& day) { return day.date != UtcTime{}; });
    const auto received = std::ranges::count_if(rewards, &DailyDeliveryReward::isReceived);
    // Works out the date of day 0. If the entry at index 2 is the first with a date, day 0 is two
    // days before it. If none has a date and 3 were received, day 0 is two days ago, the third
    // falls on today and the fourth on tomorrow. With none received, day 0 itself is tomorrow.
    const UtcTime first =
        dated != rewards.end() ? dated->date - days(dated - rewards.begin()) : floor<days>(now) - days(received - 1);
    for (int day = 0; DailyDeliveryReward & reward : rewards) FillIfUnset(reward.date, first + days(day++));
}

void RepairBoosters(GameState& state) {
    for (auto& end : state.incomeBoosterTimeLeft) ClampTimes(end);
    for (FiniteBooster& booster : state.finiteBoosters) {
        ResetIfUndefined(booster.type);
        ClampFactors(booster.coof);
        ClampTimes(booster.startTime, booster.duration);
        // The time left may be negative, so its lower bound mirrors the upper one.
        Clamp(booster.timeLeft, -MaxCount, MaxCount);
    }
}

void RepairProgress(GameState& state) {
    QuestState& quest = state.questState;
    // The whole quest is reset, because its amounts have no meaning without the type.
    if (!IsDefined(quest.questType)) quest = {};
    ClampCounts(quest.targetAmount, quest.currentAmount);
    ClearDebt(quest.lnTargetAmount);
    ClearDebt(quest.lnCurrentAmount);
    ClearDebt(state.playerMoney);
    ClearDebt(state.buildRocketProgress);
    Clamp(state.rocketStageCount, -1, SettingsSO::RocketStageCount - 1);
    Clamp(state.currentToolType, 0, GlobalConstant::MaxToolLevel);
    Clamp(state.tutorialStep, TutorialSteps::None, TutorialSteps::TutorialFinished);
    // A finished tutorial that was left in phase 0 would never be saved again.
    Clamp(state.tutorialPhase, state.IsTutorialFinished() ? 1 : 0, 2);
}

void RepairMinions(GameState& state) {
    ResetIfUndefined(state.minionTheme);
    auto& weights = state.minionSpawnChances;
    // A short list is filled from the default of the same position: 3 stored weights of 5 keep
    // their values, and the last two are the defaults. A longer list keeps its extra weights.
    const auto defaults = GameState().minionSpawnChances;
    while (weights.size() < defaults.size()) weights.push_back(defaults[weights.size()]);
    for (float& weight : weights) ClampFactors(weight);
}

void RepairCounters(GameState& state) {
    ClampCounts(state.receivedUraniumCount, state.viewedAdsCounter, state.lineUpgradeCounter, state.liftUpgradeCounter,
                state.shopUpgradeCounter);
    AnalyticsModel& model = state.analyticsModel;
    ClampCounts(model.rewardedVideoAmount, model.rewardedVideoPerDay0Amount, model.rewardedVideoPerDay1Amount,
                model.rewardedVideoPerDay2Amount, model.interstitialAmount, model.interstitialPerDay0Amount,
                model.interstitialPerDay1Amount, model.interstitialPerDay2Amount, model.rollingRetentionDay,
                model.daySpendAmount, model.dayRowAmount, model.timeSpent);
}

void RepairTimes(GameState& state, const Clock& clock) {
    ClampTimes(state.file_created_time, state.file_updated_time, state.toolsUpgradeFinishedAt);
    FillIfUnset(state.nextMinionUraniumBonusStartAt, clock.LocalNow());
    // A missing end becomes the present moment, so a lost cooldown is over at once.
    FillIfUnset(state.discountUpgradeBoosterCooldownFinishTime, clock.UtcNow());
    FillIfUnset(state.thisMonthOfferFinishedAt, clock.UtcNow());
    FillIfUnset(state.interstitialCooldownEndedAt, clock.UtcNow());
}

void RepairRewardEgg(RarityType& rarity) {
    if (!IsDefined(rarity) || rarity == RarityType::None) rarity = RarityType::Common;
}

void RepairReward(SettingsSO::EventReward& reward) {
    const bool isEggs = reward.type == EventRewardType::Eggs;
    Clamp(reward.amount, 0, isEggs ? MaxEggsPerReward : MaxCount);
    // An egg reward needs a real rarity, so None becomes Common. For other rewards None may stay,
    // and just an undefined value is replaced.
    if (isEggs || !IsDefined(reward.eggType)) RepairRewardEgg(reward.eggType);
}

void RepairEvent(EventTasksState& event) {
    std::ranges::for_each(event.eggsToOpen, RepairRewardEgg);
    // A task of an unknown type is removed, since resetting it would turn it into a different
    // task.
    std::erase_if(event.eventTasksProgressStates, [](const auto& task) { return !IsDefined(task.settings.type); });
    for (EventTasksProgressState& task : event.eventTasksProgressStates) {
        ClampCounts(task.settings.targetAmount);
        std::erase_if(task.settings.rewards, [](const auto& reward) { return !IsDefined(reward.type); });
        std::ranges::for_each(task.settings.rewards, RepairReward);
    }
}

/// The offer is owned for all locations, so its days must not be dropped together with a Moon state.
void MoveDailyDeliveryToEarth(SaveData& data) {
    GameState* moon = data.Find(LocationType::Moon);
    if (!moon) return;
    auto days = std::exchange(moon->dailyDeliveryRewards, {});
    // Earth must exist by now, which RepairSave sees to before the call.
    auto& earthDays = data.Find(LocationType::Earth)->dailyDeliveryRewards;
    // If both locations have days, Earth's are kept and the Moon's are dropped.
    if (earthDays.empty()) earthDays = std::move(days);
}

}  // namespace

// RepairTimes has to precede RepairLines, which copies the state's update time into the lines.
void ValidateInfo(GameState& state, const Clock& clock) {
    RepairTimes(state, clock);
    RepairCounters(state);
    // Ahead of the lines, whose starting cash goes by the quest and the tool.
    RepairProgress(state);
    RepairLines(state);
    RepairDelivery(state);
    RepairBoosters(state);
    RepairWorkers(state);
    RepairEggs(state, clock.UtcNow());
    RepairDailyDelivery(state.dailyDeliveryRewards, clock.UtcNow());
    RepairMinions(state);
}

void RepairSave(SaveData& data, const Clock& clock) {
    // Find gives the first state of a location, so a state that is not the one found is a
    // duplicate: of Earth, Moon, Earth the first two stay.
    data.gameStates.remove_if([&data](const GameState& state) { return data.Find(state.locationType) != &state; });
    for (GameState& state : data.gameStates) ValidateInfo(state, clock);
    if (!data.Find(LocationType::Earth)) AddNewState(data, LocationType::Earth, clock);
    MoveDailyDeliveryToEarth(data);
    RepairEvent(data.eventTasksState);
    ResetIfUndefined(data.lastLocationType);
    data.rocketCoins = std::max(data.rocketCoins, 0);
}

// The location must not have a state yet, or Find would go on giving the older one. The returned
// reference stays valid as further states are added, because the states are in a std::list.
GameState& AddNewState(SaveData& data, LocationType location, const Clock& clock) {
    GameState& state = data.gameStates.emplace_back();
    state.locationType = location;
    // Set ahead of ValidateInfo, which hands the update time on to the lines.
    state.file_updated_time = state.file_created_time = Utils::GetCurrentUtcTime(clock);
    ValidateInfo(state, clock);
    return state;
}

}  // namespace lw
