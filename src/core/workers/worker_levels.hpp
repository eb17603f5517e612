#pragma once

#include "core/money/large_number.hpp"
#include "core/state/enums.hpp"

namespace lw {

struct GameState;
struct WorkerSlotData;

bool IsAtMaxLevel(const WorkerSlotData& worker);
/// False at the top level, which has no next one.
bool HasCardsForNextLevel(const WorkerSlotData& worker);
/// The cash it takes to leave a level. Throws std::out_of_range for the top level.
LargeNumber WorkerUpgradeCost(LocationType location, int level);
bool CanUpgradeWorker(const GameState& state, const WorkerSlotData& worker);

/// Takes the cash and the cards, and raises the level and the bonuses. False, with nothing changed, if either is
/// short. The card count changes last, so those who follow it see the finished worker.
bool TryUpgradeWorker(GameState& state, WorkerSlotData& worker);

}  // namespace lw
