/*
 * Runs one production line: Mine advances two clocks, earningTime_ for the moment of payment and
 * cycleTime_ for the end of the cycle, and pays the mined money into the line's state. The saved
 * state is the source, and SetState copies it into the observable properties, so a change to the
 * record has to reach both. Profit and period are cached by CalculateAmountPerSecond, which must
 * run again after a change of level or period factor.
 */
#include "core/mining/miner_generator.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/money/level_prices.hpp"
#include "core/state/global_constant.hpp"
#include "core/time/dates.hpp"

namespace lw {
namespace {

/// The growth of a level's price.
constexpr float UPGRADE_MULTIPLIER = 1.15f;

// The milestones must be sorted by rising level. One at the given level itself is passed over:
// with 10 and 25, level 10 finds 25.
auto FirstMilestoneAbove(const SettingsSO::GameSettings& game, int level) {
    return std::ranges::upper_bound(game.milestones, level, {}, &SettingsSO::Milestone::level);
}

}  // namespace

MinerGenerator::MinerGenerator(const SettingsSO::GameSettings& game, const SettingsSO::MinerSettings& line,
                               CatwalkState& state, const Clock& clock)
    : game_(game), line_(line), state_(state), clock_(clock) {
    SetState();
}

void MinerGenerator::Open() {
    state_.id = line_.id;
    state_.is_active = true;
    state_.levelCount = 1;
    SetState();
}

void MinerGenerator::Activate() {
    state_.started_at = Utils::GetCurrentUtcTime(clock_);
    isActivated_.Set(true);
}

void MinerGenerator::SetAutomaticMiner() {
    state_.is_auto = true;
    isAutomatic_.Set(true);
    // A line that is not owned yet only keeps the flag; SetState activates it when Open is called.
    if (isOwned_.Get()) Activate();
}

void MinerGenerator::IncrementMinerCount(int delta) {
    state_.levelCount = level_.Get() + delta;
    level_.Set(state_.levelCount);
    CalculateAmountPerSecond();
}

void MinerGenerator::SetState() {
    isOwned_.Set(state_.is_active);
    level_.Set(state_.levelCount);
    isAutomatic_.Set(state_.is_auto);
    isActivated_.Set(state_.is_auto && state_.is_active);
    earningTime_ = cycleTime_ = 0;
    CalculateAmountPerSecond();
    if (state_.started_at != 0) ResumeCycle();
}

void MinerGenerator::ResumeCycle() {
    // Below zero the clock was set back, and nothing is known about the cycle.
    const auto elapsed = static_cast<double>(state_.lastSaveTime - state_.started_at);
    // With a period of 10 and 25 seconds elapsed, an automatic line resumes 5 seconds into a
    // cycle. A manual one had finished its single cycle by then and stays at rest; at 4 seconds it
    // would go on from there.
    const bool wasRunning = elapsed < period_.Get();
    if (elapsed < 0 || !(wasRunning || state_.is_auto)) return;
    earningTime_ = cycleTime_ = std::fmod(elapsed, period_.Get());
    if (wasRunning) isActivated_.Set(true);
}

void MinerGenerator::CalculateAmountPerSecond() {
    double period = line_.basePeriod;
    for (const auto& [key, factor] : periodFactors_) period *= factor;
    profitPerPeriod_ = CalculatePurePPPForLevel(level_.Get());
    // The clocks hold seconds and are not rescaled. If the period drops from 10 to 5 at 6 seconds
    // into a cycle, the next Mine finishes that cycle.
    period_.Set(period);
    amountPerSecond_.Set(profitPerPeriod_ * (1 / period));
}

void MinerGenerator::Mine(float deltaTime) {
    if (!isActivated_.Get()) return;
    earningTime_ += deltaTime;
    cycleTime_ += deltaTime;
    // Payment falls due at earningFraction_ of the period, which need not be the end of the cycle.
    if (earningTime_ / period_.Get() >= earningFraction_) isAutomatic_.Get() ? PayAutomaticCycles() : PayManualCycle();
    if (cycleTime_ >= period_.Get()) FinishCycle();
}

void MinerGenerator::PayAutomaticCycles() {
    // One long step may cover several payments. With a period of 10 and a fraction of 0.5 they
    // fall at 5, 15 and 25 seconds, so 26 seconds give trunc(2.6 + 0.5) = 3 cycles. The clock is
    // left at -4 and reaches 5 again after 9 seconds, at 35.
    const double cycles = std::trunc(earningTime_ / period_.Get() + (1 - earningFraction_));
    earningTime_ -= cycles * period_.Get();
    Pay(profitPerPeriod_ * cycles);
}

void MinerGenerator::PayManualCycle() {
    // For a fraction below 1 the clock goes negative, which keeps the rest of the cycle from
    // paying again: at 0.5 of 10 seconds it restarts at -5 and is back at 0 when the cycle ends.
    earningTime_ = period_.Get() * (earningFraction_ - 1);
    Pay(profitPerPeriod_);
    // Above 1 the payment comes after the cycle clock has wrapped, at 12 seconds for 1.2 of a
    // 10-second period, so the line is stopped here and not in FinishCycle.
    if (earningFraction_ > 1) isActivated_.Set(false);
}

void MinerGenerator::Pay(LargeNumber amount) {
    state_.IncrementMoney(amount);
    minedAmount_.Force(amount);
}

void MinerGenerator::FinishCycle() {
    if (isAutomatic_.Get()) {
        cycleTime_ = std::fmod(cycleTime_, period_.Get());
        // ResumeCycle measures from this time, so it is renewed as each automatic cycle ends.
        state_.started_at = Utils::GetCurrentUtcTime(clock_);
        return;
    }
    cycleTime_ = 0;
    if (earningFraction_ >= 1) return;
    earningTime_ = 0;
    isActivated_.Set(false);
}

LargeNumber MinerGenerator::CalculatePurePPPForLevel(int level) const {
    const LargeNumber upgradeFactor = LargeNumber(game_.upgradeBaseNumber).Power(state_.upgradeLevel);
    if (line_.IsSimpleLevelProfitMultiplier) return upgradeFactor * (line_.initialRevenue * level);
    LargeNumber profit = line_.initialRevenue;
    auto milestone = FirstMilestoneAbove(game_, 1);
    for (int reached = 2; reached <= level; ++reached) {
        // A milestone's rate replaces the base rate for its level. With a revenue of 100, a base
        // rate of 1.5 and a rate of 2 at level 3, levels 1 to 3 give 100, 150 and 300. Milestone
        // levels must not repeat, or the second one would never match and would hold back those
        // after it.
        const bool isMilestone = milestone != game_.milestones.end() && milestone->level == reached;
        profit *= isMilestone ? (milestone++)->growthRate : line_.baseGrowthRate;
    }
    return upgradeFactor * profit;
}

LargeNumber MinerGenerator::GetPriceForLevel(int currentLevel, int upgradeLevelsCount, bool isDiscountActive) const {
    return LevelPrices(line_.rigBaseCost, UPGRADE_MULTIPLIER, currentLevel, isDiscountActive).Total(upgradeLevelsCount);
}

int MinerGenerator::GetLevelsAmountToUpgradeForPrice(int currentLevel, LargeNumber playerMoney,
                                                     bool isDiscountActive) const {
    // The result is limited to the levels left below the maximum, however much money there is.
    return LevelPrices(line_.rigBaseCost, UPGRADE_MULTIPLIER, currentLevel, isDiscountActive)
        .Affordable(playerMoney, GlobalConstant::ProductionLineMaxLevel - currentLevel);
}

const SettingsSO::Milestone* MinerGenerator::GetMilestoneForLevel(int level) const {
    const auto next = FirstMilestoneAbove(game_, level);
    // The entry before the first one above is the last milestone reached; below the first
    // milestone there is none, hence null.
    return next == game_.milestones.begin() ? nullptr : &*std::prev(next);
}

int MinerGenerator::NextMilestoneLevel() const {
    const auto next = FirstMilestoneAbove(game_, level_.Get());
    // Past the last milestone its own level is returned, so the list must not be empty.
    return next == game_.milestones.end() ? game_.milestones.back().level : next->level;
}

void MinerGenerator::AddNewExternalPeriodCoef(const std::string& key, double coef) {
    // A key that is already present keeps its old factor, and the throw comes before anything is
    // recalculated.
    if (!periodFactors_.emplace(key, coef).second)
        throw std::invalid_argument("such external period coef already exists");
    CalculateAmountPerSecond();
}

void MinerGenerator::RemoveExternalPeriodCoef(const std::string& key) {
    if (periodFactors_.erase(key) > 0) CalculateAmountPerSecond();
}

}  // namespace lw
