/*
 * Builds the lines of a location from their settings and saved records, and hands each of them the
 * time that passes. The subscriptions made in Follow turn changes inside a line into save
 * requests, milestone effects and a fresh idle income. After each frame's mining the visible lines
 * are worked out again, and only those that changed are signalled. Time away goes through the same
 * Mine as play, as one long step.
 */
#include "core/mining/miner_system.hpp"

#include <algorithm>

#include "core/player/player_data.hpp"
#include "core/player/time_away.hpp"
#include "core/state/global_constant.hpp"
#include "core/time/dates.hpp"
#include "engine/base/log.hpp"

namespace lw {
namespace {

constexpr const char* RollFactorKey = "roll_coef";

LargeNumber Sum(const std::deque<MinerGenerator>& lines, auto amountOf) {
    LargeNumber sum;
    for (const MinerGenerator& line : lines) sum += amountOf(line);
    return sum;
}

LargeNumber ManagedIncome(const MinerGenerator& line) {
    return line.IsAutoMiner().Get() ? line.AmountPerSecond().Get() : 0;
}

}  // namespace

void MinerSystem::CreateGenerators() {
    const SettingsSO::GameSettings& game = context_.playerData.CurrentGameSettings();
    for (const auto& line : game.minerSettings) {
        // A deque keeps its elements in place while it grows at the end, so the reference that
        // Follow captures stays valid.
        Follow(generators_.emplace_back(game, line, RecordOf(line.id), context_.clock));
    }
    UpdateShownLines();
}

CatwalkState& MinerSystem::RecordOf(int id) {
    auto& records = context_.playerData.CurrentState().catwalkStates;
    if (const auto found = std::ranges::find(records, id, &CatwalkState::id); found != records.end()) return *found;
    records.emplace_back().id = id;
    return records.back();
}

void MinerSystem::Follow(MinerGenerator& line) {
    // A payout of zero leaves the money as it was, so it asks for no save.
    subscriptions_ += line.MinedAmount().Changed().Subscribe([this](LargeNumber amount) {
        if (!amount.IsZero()) needSave.Emit();
    });
    subscriptions_ += line.MinerCount().Subscribe([this, &line] { ApplyMilestone(line); });
    subscriptions_ += line.AmountPerSecond().Subscribe([this] { RecalculateIdleIncome(); });
    for (const Property<bool>* flag : {&line.IsOwned(), &line.IsAutoMiner()}) {
        subscriptions_ += flag->Changed().Subscribe([this] {
            RecalculateIdleIncome();
            needSave.Emit();
        });
    }
}

void MinerSystem::ApplyMilestone(MinerGenerator& line) {
    needSave.Emit();
    // Stands below the first milestone; a milestone replaces it further down. With a rollNumber of
    // 4 the period is multiplied by 1/4 and the fraction becomes 4 / 10 + 1 = 1.4.
    line.SetNewEarningFraction(1.1f);
    if (const auto* milestone = line.CurrentMilestone()) {
        const auto rolls = static_cast<float>(milestone->rollNumber);
        // The old factor has to go first, because adding a key that is in use throws.
        line.RemoveExternalPeriodCoef(RollFactorKey);
        line.AddNewExternalPeriodCoef(RollFactorKey, 1 / rolls);
        line.SetNewEarningFraction(rolls / 10 + 1);
    }
}

void MinerSystem::Update(float deltaTime) {
    for (MinerGenerator& line : generators_) line.Mine(deltaTime);
    UpdateShownLines();
}

void MinerSystem::UpdateShownLines() {
    const bool isTutorialFinished = context_.playerData.CurrentState().IsTutorialFinished();
    bool followsOpenLine = true;
    for (MinerGenerator& line : generators_) {
        const int id = line.MinerId();
        const bool isOpen = line.State().is_active;
        const bool shows = id == 0 || (isTutorialFinished && (isOpen || followsOpenLine));
        followsOpenLine = isOpen;
        if (shows == shown_[id]) continue;
        // Stored before the signal, so a handler that calls GetLines already sees the new set.
        shown_[id] = shows;
        (shows ? lineShown : lineHidden).Emit(&line);
    }
}

std::vector<MinerGenerator*> MinerSystem::GetLines() {
    std::vector<MinerGenerator*> lines;
    for (MinerGenerator& line : generators_) {
        if (shown_[line.MinerId()]) lines.push_back(&line);
    }
    return lines;
}

std::vector<MinerGenerator*> MinerSystem::GetOpenedLines() {
    auto lines = GetLines();
    std::erase_if(lines, [](const MinerGenerator* line) { return !line->State().is_active; });
    return lines;
}

LargeNumber MinerSystem::CalculateLinesAmountPerSecond() const {
    return Sum(generators_, ManagedIncome);
}

LargeNumber MinerSystem::CalculateLinesMoney() const {
    return Sum(generators_, [](const MinerGenerator& line) { return line.State().Money(); });
}

void MinerSystem::RecalculateIdleIncome() {
    // Summed afresh over all lines on every change, so no rounding errors build up from adding and
    // taking away.
    idleAmountPerSecond_.Set(
        Sum(generators_, [](const MinerGenerator& line) { return line.IsOwned().Get() ? ManagedIncome(line) : 0; }));
}

void MinerSystem::CheckTheNeedToCalculateOfflineEarnings() {
    const std::int64_t leaveTime = StartOfTimeAway(context_);
    if (leaveTime == 0) return;
    // Kept uncapped and with its sign: the cap belongs to OfflineRewardedTime, while
    // IsWelcomeBackAvailable compares the whole absence.
    lastTimeSkip_ =
        Saturate(static_cast<double>(Utils::GetCurrentUtcTime(context_.clock)) - static_cast<double>(leaveTime));
    context_.log.Info("timeToSkip: {}", lastTimeSkip_);
    context_.log.Info("OfflineRewardedTime: {}", OfflineRewardedTime());
    if (OfflineRewardedTime() > 0) {
        // The whole paid time is one step, so a manual line gets at most one payout from it
        // however long the absence was.
        for (MinerGenerator& line : generators_) line.Mine(static_cast<float>(OfflineRewardedTime()));
    }
    offlineMined.Emit();
}

int MinerSystem::OfflineRewardedTime() const {
    return std::min(lastTimeSkip_, GlobalConstant::MaxOfflineTime);
}

bool MinerSystem::IsWelcomeBackAvailable() const {
    const GameState& state = context_.playerData.CurrentState();
    // Every delivery man needs a manager, which also holds when there are none, but a single
    // managed line is enough.
    return lastTimeSkip_ > GlobalConstant::TimeToShowWelcomeBackPopup && state.porterState.is_auto &&
           std::ranges::all_of(state.deliveryManStates, &PorterState::is_auto) &&
           std::ranges::any_of(generators_, [](const MinerGenerator& line) { return line.IsAutoMiner().Get(); });
}

}  // namespace lw
