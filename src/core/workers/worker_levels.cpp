/*
 * Decides whether a worker can rise a level and carries the upgrade out. An upgrade takes both
 * cards and money, with prices from a table for the location. TryUpgradeWorker repeats the full
 * check itself and changes nothing when it fails.
 */
#include "core/workers/worker_levels.hpp"

#include <array>

#include "core/state/game_state.hpp"
#include "core/state/global_constant.hpp"

namespace lw {
namespace {

/// From level 1 upwards.
using Costs = std::array<double, GlobalConstant::MaxWorkerLevel - 1>;
constexpr Costs EarthCosts{3522,
                           21673,
                           2886333,
                           584607468,
                           633514233479,
                           1.40021607635249e19,
                           5.37522158622474e24,
                           2.93668017510724e31,
                           9.36724251776257e43};
constexpr Costs MoonCosts{3416,       21023,      2799743,    567069244, 614508806475,
                          1.35821e19, 5.21396e24, 2.84858e31, 9.08623e43};

}  // namespace

bool IsAtMaxLevel(const WorkerSlotData& worker) {
    return worker.level.Get() >= GlobalConstant::MaxWorkerLevel;
}

bool HasCardsForNextLevel(const WorkerSlotData& worker) {
    return !IsAtMaxLevel(worker) && worker.currentCardsAmount.Get() >= worker.maxCardsAmount;
}

LargeNumber WorkerUpgradeCost(LocationType location, int level) {
    // Level 1 reads entry 0 and level 9 the last one. Level 10 has no price, and at() throws for
    // it.
    return (location == LocationType::Moon ? MoonCosts : EarthCosts).at(level - 1);
}

bool CanUpgradeWorker(const GameState& state, const WorkerSlotData& worker) {
    // The card test must come first: it is false at the top level, which keeps the price lookup
    // from throwing.
    return HasCardsForNextLevel(worker) && state.Money() >= WorkerUpgradeCost(state.locationType, worker.level.Get());
}

bool TryUpgradeWorker(GameState& state, WorkerSlotData& worker) {
    if (!CanUpgradeWorker(state, worker)) return false;
    // Taken before ApplyWorkerLevel replaces maxCardsAmount. With 7 cards held and 5 needed, 2
    // carry over.
    const int surplus = worker.currentCardsAmount.Get() - worker.maxCardsAmount;
    // Paid before the level rises, since the price is looked up by the level being left.
    state.DecrementAmount(WorkerUpgradeCost(state.locationType, worker.level.Get()));
    worker.level.Set(worker.level.Get() + 1);
    worker.spawnChanceTotal += worker.spawnChanceIncrease;
    worker.rocketBuildingProgressTotal += worker.rocketBuildingProgressIncrease;
    // Needs the new level to be set already, as it derives the next card requirement and the
    // profit bonus from it.
    state.ApplyWorkerLevel(worker);
    // Comes last so that subscribers to the card count find the new maxCardsAmount in place.
    worker.currentCardsAmount.Force(surplus);
    return true;
}

}  // namespace lw
