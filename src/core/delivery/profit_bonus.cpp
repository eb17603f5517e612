/*
 * Sums the profit boosters, x2 forever and the open workers' percentages into one bonus and
 * applies it to an amount of money.
 */
#include "core/delivery/profit_bonus.hpp"

#include "core/player/player_prefs_helper.hpp"
#include "core/state/game_state.hpp"

namespace lw {

ProfitBonus ProfitBonus::Of(const GameState& state, const PlayerPrefsHelper& prefs) {
    ProfitBonus bonus;
    for (const FiniteBooster& booster : state.finiteBoosters) {
        if (booster.is_profit_booster) bonus.multiplier += booster.coof;
    }
    if (prefs.IsX2ForeverPurchased()) bonus.multiplier += 2;
    for (const WorkerSlotData& worker : state.workerSlots) {
        if (worker.isOpen) bonus.workersPercent += worker.bonusProfitTotal;
    }
    return bonus;
}

LargeNumber ProfitBonus::ApplyTo(LargeNumber amount) const {
    // A multiplier of 0 leaves the amount whole. With 4 + 2 and 50 percent, 100 becomes 600, then
    // 900.
    if (multiplier > 0) amount *= multiplier;
    return amount + amount * workersPercent / 100;
}

}  // namespace lw
