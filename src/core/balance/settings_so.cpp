/*
 * Derives balance figures by formula: the cost and revenue of each line, the managers' prices and
 * the capacity table of the carriers. The lines are generated in ascending order, because costs
 * from the fourth line on and all revenues build on the line before.
 */
#include "core/balance/settings_so.hpp"

#include <algorithm>
#include <array>

#include "core/state/global_constant.hpp"

namespace lw {
namespace {

/// Every fifth line begins a new, much dearer tier. Line 5 begins tier 0.
bool BeginsTier(int id) {
    return id % 5 == 0;
}

int TierOf(int id) {
    return id / 5 - 1;
}

LargeNumber LineCost(LocationType location, int id, LargeNumber previous) {
    constexpr std::array<std::array<double, 3>, EnumCount<LocationType>> OpeningCosts{{
        {1300, 48'000, 1'360'000},
        {1200, 36'000, 720'000},
    }};
    if (id <= 3) return OpeningCosts.at(IndexOf(location))[id - 1];
    return previous * (BeginsTier(id) ? LargeNumber(10).Power(TierOf(id)) * 200 : 20);
}

LargeNumber RevenueFactor(int id) {
    if (id == 1) return 50;
    if (!BeginsTier(id)) return 10;
    return TierOf(id) == 0 ? 300 : LargeNumber(2).Power(TierOf(id)) * 5000;
}

}  // namespace

LargeNumber SettingsSO::MinerSettings::ManagerPrice() const {
    if (id == 0) return baseManagerCost;
    return initialRevenue * (id == 2 ? thirdManagerMultiplier : defaultManagerMultiplier);
}

void SettingsSO::GameSettings::GenerateMinerSettings() {
    MinerSettings line = baseMinerSettings;
    line.id = 0;
    line.IsSimpleLevelProfitMultiplier = false;
    // Replaces any earlier list, so a repeated call does not add lines twice.
    minerSettings = {line};
    while (++line.id < LineCount) {
        // `line` still holds the previous line's figures here, which is what makes them compound.
        line.rigBaseCost = LineCost(locationType, line.id, line.rigBaseCost);
        line.initialRevenue *= RevenueFactor(line.id);
        minerSettings.push_back(line);
    }
}

// Bands must ascend without gaps, because Porter::CalculateCapacityForLevel only steps forward
// through them.
std::vector<SettingsSO::PorterMilestone> SettingsSO::CreatePorterCapacityMilestones() {
    std::vector<PorterMilestone> bands{
        {1, 9, 1.33f, false},   {10, 10, 2.66f, true},   {11, 20, 1.33f, false},
        {21, 39, 1.15f, false}, {40, 40, 2.0f, true},    {41, 79, 1.15f, false},
        {80, 80, 2.0f, true},   {81, 199, 1.15f, false}, {200, 200, 2.0f, true},
    };
    // The first pass adds 201 to 249 at 1.15 and 250 at 3.33; level 500 gets 6.66.
    for (int jump = 250; jump <= GlobalConstant::PorterMaxLevel; jump += 50) {
        bands.push_back({jump - 49, jump - 1, 1.15f, false});
        bands.push_back({jump, jump, jump % 500 == 0 ? 6.66f : 3.33f, true});
    }
    return bands;
}

const SettingsSO::SpriteName& SettingsSO::InstantCashExchangeSettings::IconFor(LocationType location) const {
    const auto found = std::ranges::find(icons, location, &IconByLocation::locationType);
    return found == icons.end() ? _popupIcon : found->icon;
}

}  // namespace lw
