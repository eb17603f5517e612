#pragma once

#include <bitset>
#include <deque>
#include <vector>

#include "core/mining/miner_generator.hpp"
#include "core/player/core_context.hpp"

namespace lw {

/// Runs the production lines of the current location, in play and over time away, and decides which of them show.
class MinerSystem : Pinned {
public:
    explicit MinerSystem(const CoreContext& context) : context_(context) {}

    /// Builds the lines from their records. Called once, by GameController::Start.
    void CreateGenerators();
    void Update(float deltaTime);

    /// All lines, by id.
    std::deque<MinerGenerator>& Generators() { return generators_; }
    /// The lines that show, and those of them that are open, in line order.
    std::vector<MinerGenerator*> GetLines();
    std::vector<MinerGenerator*> GetOpenedLines();

    /// The income of the lines that have a manager, without boosters.
    LargeNumber CalculateLinesAmountPerSecond() const;
    /// The same for those of them that are open, kept up to date.
    const LNReactiveProperty& IdleAmountPerSecondSum() const { return idleAmountPerSecond_; }
    /// The money lying on all lines.
    LargeNumber CalculateLinesMoney() const;

    /// Mines the time away. The caller must then save, which marks that time as paid.
    void CheckTheNeedToCalculateOfflineEarnings();
    /// The seconds of the last absence, and the part of them that was paid. Negative if the clock was set back.
    int LastTimeSkip() const { return lastTimeSkip_; }
    int OfflineRewardedTime() const;
    bool IsWelcomeBackAvailable() const;

    /// A line needs a view, or no longer does. Subscribe before the game starts.
    Signal<MinerGenerator*> lineShown;
    Signal<MinerGenerator*> lineHidden;

    Signal<> needSave;
    /// After every offline pass, also one that mined nothing.
    Signal<> offlineMined;

private:
    CatwalkState& RecordOf(int id);
    void Follow(MinerGenerator& line);
    void ApplyMilestone(MinerGenerator& line);
    void RecalculateIdleIncome();
    void UpdateShownLines();

    CoreContext context_;
    std::deque<MinerGenerator> generators_;
    std::bitset<SettingsSO::LineCount> shown_;
    LNReactiveProperty idleAmountPerSecond_;
    int lastTimeSkip_ = 0;
    Subscriptions subscriptions_;
};

}  // namespace lw
