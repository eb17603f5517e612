#pragma once

#include "core/money/large_number.hpp"

namespace lw {

class PlayerPrefsHelper;
struct GameState;

/// What raises the money that reaches the shop. The pay-out and the wallet's income figure share it.
struct ProfitBonus {
    static ProfitBonus Of(const GameState& state, const PlayerPrefsHelper& prefs);

    LargeNumber ApplyTo(LargeNumber amount) const;
    bool operator==(const ProfitBonus&) const = default;

    /// The multipliers of the profit boosters and of x2 forever, added up; 0 with none of them.
    float multiplier = 0;
    float workersPercent = 0;
};

/// How long a booster ran during the time away.
struct BoosterHistoryEntry {
    float coof = 0;
    int timeLeft = 0;
};

}  // namespace lw
