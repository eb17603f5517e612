/*
 * Leads the player through a chain of quests, first the counted tutorial ones and then the rocket
 * stages, with the current quest kept in the location's state. Update picks a quest if there is
 * none, measures it against that state and tells whether it is done. Advance puts the next quest
 * in its place without checking completion, so call it only after Update has returned true.
 */
#include "core/quests/quest_chain.hpp"

#include <algorithm>
#include <cmath>

#include "core/player/player_data.hpp"
#include "engine/base/saturate.hpp"

namespace lw {
namespace {

using enum QuestType;

int RoundedCash(const GameState& state) {
    // Rounds to the nearest whole coin, so 99.6 meets a target of 100 and 99.4 does not; sums
    // beyond an int saturate.
    return Saturate(std::nearbyint(state.Money().TryParseToDouble()));
}

bool HasShopManager(const GameState& state) {
    return std::ranges::any_of(state.deliveryManStates, &PorterState::is_auto);
}

bool HasLineManager(const GameState& state) {
    return std::ranges::any_of(state.catwalkStates, &CatwalkState::is_auto);
}

// An amount of zero is never done, even against a target of zero.
bool IsDone(const QuestState& quest) {
    if (quest.IsRocketStage()) return !quest.lnCurrentAmount.IsZero() && quest.lnCurrentAmount >= quest.lnTargetAmount;
    return quest.questType != undefined && quest.currentAmount > 0 && quest.currentAmount >= quest.targetAmount;
}

/// The counters are not saved, so each deed also counts when the saved records show it.
int AmountOf(const QuestState& quest, const GameState& state) {
    // A deed on record yields the whole target, which completes the quest whatever the counter
    // says.
    const auto deed = [&quest](int counter, bool isOnRecord) { return isOnRecord ? quest.targetAmount : counter; };
    const bool isPastOpening = state.tutorialPhase > 0;
    switch (quest.questType) {
        case produce_first_roll: return deed(state.firstLineRollCounter, isPastOpening);
        case deliver_rolls_to_shop_1x: return deed(state.firstElevatorDelivered, isPastOpening);
        case deliver_rolls_to_residents_1x: return deed(state.firstCuriersRollDelivered, isPastOpening);
        case upgrade_line_1x: return deed(state.firstLineUpgraded, isPastOpening);
        case hire_shop_manager_1x: return deed(state.shopManagerHired, HasShopManager(state));
        case hire_lift_manager_1x: return deed(state.liftManagerHired, state.porterState.is_auto);
        case hire_line_manager_1x: return deed(state.lineManagerHired, HasLineManager(state));
        case unlock_line_2_1x: return deed(state.secondLineUnlocked, state.OpenLinesCount() > 1);
        case collect_coins_60x:
            // Cash counts only after the second couriers' delivery or past the opening; until then
            // the quest keeps the amount it has.
            return state.secondCuriersRollDelivered > 0 || isPastOpening ? RoundedCash(state) : quest.currentAmount;
        default: return IsCoinQuest(quest.questType) ? RoundedCash(state) : quest.currentAmount;
    }
}

}  // namespace

bool IsCoinQuest(QuestType quest) {
    return quest == collect_coins_60x || quest == collect_coins_100x || quest == collect_coins_300x ||
           quest == collect_coins_1300x;
}

std::optional<std::size_t> FindRocketStage(const PlayerData& player) {
    const auto& milestones = player.CurrentGameSettings().rocketStagesMilestones;
    // Finds the first milestone strictly above the progress, so the milestones must ascend. With
    // 10, 20 and 30, a progress of 20 gives index 2, and 30 gives nothing.
    const auto next =
        std::upper_bound(milestones.begin(), milestones.end(), player.CurrentState().buildRocketProgress.Get());
    if (next == milestones.end()) return std::nullopt;
    return next - milestones.begin();
}

const QuestState& QuestChain::Current() const {
    return State().questState;
}

bool QuestChain::Update() {
    QuestState& quest = State().questState;
    if (quest.questType == undefined) quest = QuestForOldUser();
    // A quest that is done is not measured again, so spending the coins afterwards does not undo
    // it.
    if (!IsDone(quest)) Measure(quest);
    return IsDone(quest);
}

void QuestChain::Advance() {
    GameState& state = State();
    // Must be read before the next line overwrites the quest.
    const QuestType finished = state.questState.questType;
    state.questState = GetNextQuest();
    if (!state.questState.IsRocketStage()) {
        state.lineUpgradeCounter = state.liftUpgradeCounter = state.shopUpgradeCounter = 0;
    }
    // Comes last, so that the save already holds the next quest and the cleared counters.
    if (finished == hire_shop_manager_1x) player_.SaveCurrentData();
}

GameState& QuestChain::State() const {
    return player_.CurrentState();
}

void QuestChain::Measure(QuestState& quest) const {
    if (quest.IsRocketStage()) {
        quest.lnCurrentAmount = State().buildRocketProgress.Get();
    } else {
        quest.currentAmount = AmountOf(quest, State());
    }
}

QuestState QuestChain::GetNextQuest() const {
    const QuestType next = Current().GetNextQuestType();
    // From the first rocket stage on, the progress picks the stage instead of the enum's order, so
    // stages already passed are skipped.
    if (next >= build_rocket_stage_1) return FindBuildRocketQuest();
    return CountedQuest(next, player_.CurrentGameSettings().questsTargets.at(IndexOf(next)));
}

// Rebuilds the place in the chain from saved records, asking for the earliest step that they do
// not show. With a shop manager but no lift manager, for example, the player collects 100 coins.
// In the opening phase, or with all three managers and a second line but an unfinished tutorial,
// the result is an empty quest.
QuestState QuestChain::QuestForOldUser() const {
    const GameState& state = State();
    if (state.IsTutorialFinished()) return FindBuildRocketQuest();
    if (state.tutorialPhase <= 0) return {};
    if (!HasShopManager(state)) return CountedQuest(hire_shop_manager_1x, 1);
    if (!state.porterState.is_auto) return CountedQuest(collect_coins_100x, 100);
    if (!HasLineManager(state)) return CountedQuest(collect_coins_300x, 300);
    return state.OpenLinesCount() == 1 ? CountedQuest(collect_coins_1300x, 1300) : QuestState{};
}

// Gives an empty quest once the progress has reached the last milestone.
QuestState QuestChain::FindBuildRocketQuest() const {
    const auto stage = FindRocketStage(player_);
    if (!stage) return {};
    return {.isLnTarget = true,
            .lnTargetAmount = player_.CurrentGameSettings().rocketStagesMilestones[*stage],
            .lnCurrentAmount = State().buildRocketProgress.Get(),
            .questType = static_cast<QuestType>(IndexOf(build_rocket_stage_1) + *stage)};
}

QuestState QuestChain::CountedQuest(QuestType type, int target) const {
    // Coin quests start from the cash in hand: with 40 coins, a target of 100 starts at 40.
    return {.targetAmount = target, .currentAmount = IsCoinQuest(type) ? RoundedCash(State()) : 0, .questType = type};
}

}  // namespace lw
