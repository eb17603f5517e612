#pragma once

#include <map>
#include <string>

#include "core/balance/settings_so.hpp"
#include "core/state/production_records.hpp"
#include "engine/base/pinned.hpp"

namespace lw {

/// The economy and the production cycle of one line. It keeps the line's saved record up to date.
///
/// Nothing here takes the player's money: whoever opens, hires or upgrades has paid first.
class MinerGenerator : Pinned {
public:
    /// Resumes the cycle that was running at the record's last save.
    MinerGenerator(const SettingsSO::GameSettings& game, const SettingsSO::MinerSettings& line, CatwalkState& state,
                   const Clock& clock);

    int MinerId() const { return line_.id; }
    CatwalkState& State() const { return state_; }
    const SettingsSO::MinerSettings& Settings() const { return line_; }

    /// The line's level.
    const Property<int>& MinerCount() const { return level_; }
    const Property<bool>& IsOwned() const { return isOwned_; }
    /// Whether the line has its manager.
    const Property<bool>& IsAutoMiner() const { return isAutomatic_; }
    /// Whether a cycle is running.
    const Property<bool>& IsActivated() const { return isActivated_; }
    /// The seconds of one cycle.
    const Property<double>& MiningPeriod() const { return period_; }
    const LNReactiveProperty& AmountPerSecond() const { return amountPerSecond_; }
    /// The last payout. Every payout is told, also an equal one, after it has reached the record.
    const LNReactiveProperty& MinedAmount() const { return minedAmount_; }

    void Open();
    /// Starts a cycle.
    void Activate();
    /// Gives the line its manager.
    void SetAutomaticMiner();
    /// The caller keeps the level within GlobalConstant::ProductionLineMaxLevel.
    void IncrementMinerCount(int delta);

    /// Lets time pass. However long it is, an automatic line pays all of its cycles at once, and a manual line one.
    void Mine(float deltaTime);
    /// From 0 to 1 over a cycle.
    double GetCurrentMiningProgress() const { return cycleTime_ / period_.Get(); }

    /// The profit of one cycle at that level, and the same per second at the present period. Neither counts boosters.
    LargeNumber CalculatePurePPPForLevel(int level) const;
    LargeNumber GetPureAPS(int level) const { return CalculatePurePPPForLevel(level) * (1 / period_.Get()); }

    LargeNumber GetPriceForLevel(int currentLevel, int upgradeLevelsCount, bool isDiscountActive) const;
    /// The most levels that the money buys, up to the level cap.
    int GetLevelsAmountToUpgradeForPrice(int currentLevel, LargeNumber playerMoney, bool isDiscountActive) const;

    /// The last milestone reached at that level; null below the first.
    const SettingsSO::Milestone* GetMilestoneForLevel(int level) const;
    const SettingsSO::Milestone* CurrentMilestone() const { return GetMilestoneForLevel(level_.Get()); }
    /// The last milestone's level once all are passed.
    int NextMilestoneLevel() const;
    bool CanBuyNewLevels() const { return level_.Get() < NextMilestoneLevel(); }

    /// How many periods after its start a cycle pays.
    void SetNewEarningFraction(float fraction) { earningFraction_ = fraction; }
    /// Multiplies the period. Throws std::invalid_argument if the key is already in use.
    void AddNewExternalPeriodCoef(const std::string& key, double coef);
    void RemoveExternalPeriodCoef(const std::string& key);

private:
    void SetState();
    void ResumeCycle();
    void CalculateAmountPerSecond();
    void PayAutomaticCycles();
    void PayManualCycle();
    void Pay(LargeNumber amount);
    void FinishCycle();

    const SettingsSO::GameSettings& game_;
    const SettingsSO::MinerSettings& line_;
    CatwalkState& state_;
    const Clock& clock_;

    Property<int> level_{1};
    Property<bool> isOwned_;
    Property<bool> isAutomatic_;
    Property<bool> isActivated_;
    Property<double> period_;
    LNReactiveProperty amountPerSecond_;
    LNReactiveProperty minedAmount_;

    std::map<std::string, double> periodFactors_;
    LargeNumber profitPerPeriod_;
    float earningFraction_ = 0;
    /// Two clocks, because the money arrives a little after the progress bar is full.
    double earningTime_ = 0;
    double cycleTime_ = 0;
};

}  // namespace lw
