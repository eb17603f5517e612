#pragma once

#include <span>

#include "core/state/enums.hpp"

namespace lw {

class Random;
struct GameState;

/// Every random choice of a rarity, and the hatching times of eggs.
namespace RarityData {

/// A new egg: 74 % Common, 20 % Rare, 5 % Epic and 1 % Legendary.
RarityType GetRandomType(Random& random);

/// A card from an egg of that rarity: mostly the egg's own.
RarityType GetRandomTypeByRarity(RarityType egg, Random& random);

/// A minion, by the location's spawn weights.
RarityType GetMinionRarityByChance(const GameState& state, Random& random);

/// The same, but `None` unless the player has a worker of that rarity.
RarityType GetExistingMinionRarity(const GameState& state, Random& random);

/// In hours. Throws std::out_of_range for `None` and `BlackHole`, which do not hatch on a timer.
int GetEggOpenTime(RarityType type);

/// What the rolls above give for a known draw, from 0 to 1 or from 0 to the sum of the weights.
RarityType EggForDraw(float draw);
RarityType CardForDraw(RarityType egg, float draw);
RarityType MinionForDraw(std::span<const float> weights, float draw);

}  // namespace RarityData
}  // namespace lw
