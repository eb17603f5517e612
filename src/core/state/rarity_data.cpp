/*
 * Keeps chance apart from choice: the Get functions draw a number from Random, and the ForDraw
 * functions turn it into a rarity with no randomness of their own, so a known draw gives a
 * repeatable result. Eggs and cards share one set of fixed thresholds, while minions use the
 * weights stored in the game state.
 */
#include "core/state/rarity_data.hpp"

#include <algorithm>
#include <array>
#include <numeric>

#include "core/state/game_state.hpp"
#include "engine/base/random.hpp"

namespace lw::RarityData {

using enum RarityType;

RarityType EggForDraw(float draw) {
    // Each share is the gap between two thresholds: 1 - 0.26 leaves 0.74 for Common. A draw of
    // exactly 0.26 is already Rare.
    if (draw > 0.26f) return Common;
    if (draw > 0.06f) return Rare;
    return draw > 0.01f ? Epic : Legendary;
}

RarityType CardForDraw(RarityType egg, float draw) {
    // A row for each egg, from its likeliest card to its least likely.
    constexpr std::array<std::array<RarityType, 4>, 4> cards{{{Common, Rare, Epic, Epic},
                                                              {Rare, Common, Epic, Legendary},
                                                              {Epic, Rare, Legendary, Common},
                                                              {Legendary, Epic, Rare, Rare}}};
    // EggForDraw serves here only to pick a column. For a Rare egg, a draw of 0.1 gives column 1,
    // which holds Common. None and BlackHole have no row and give Common.
    return egg >= Common && egg <= Legendary ? cards[IndexOf(egg)][IndexOf(EggForDraw(draw))] : Common;
}

RarityType MinionForDraw(std::span<const float> weights, float draw) {
    if (draw <= 0) return None;
    float sum = 0;
    for (int i = 0; i < std::ssize(weights) && i <= IndexOf(Legendary); ++i) {
        // A running total: with weights 0.74, 0.2, 0.05 and 0.01, a draw of 0.9 passes 0.74 and
        // stops at 0.94, giving Rare.
        sum += weights[i];
        if (sum >= draw) return static_cast<RarityType>(i);
    }
    return None;
}

RarityType GetRandomType(Random& random) {
    return EggForDraw(random.Value());
}

RarityType GetRandomTypeByRarity(RarityType egg, Random& random) {
    return CardForDraw(egg, random.Value());
}

RarityType GetMinionRarityByChance(const GameState& state, Random& random) {
    const auto& weights = state.minionSpawnChances;
    // Drawing up to the sum means the weights need not add up to 1.
    return MinionForDraw(weights, random.Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f)));
}

RarityType GetExistingMinionRarity(const GameState& state, Random& random) {
    const RarityType rarity = GetMinionRarityByChance(state, random);
    // One open slot is enough. The rarity is not rolled again on failure, so closed rarities lower
    // the overall chance of a minion.
    return std::ranges::any_of(state.GetWorkerSlotsOfType(rarity), &WorkerSlotData::isOpen) ? rarity : None;
}

int GetEggOpenTime(RarityType type) {
    return std::array{1, 4, 8, 24}.at(IndexOf(type));
}

}  // namespace lw::RarityData
