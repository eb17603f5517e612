#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

/// What became of four typed weights, Common to Legendary.
struct SpawnChances {
    /// Each weight's share of their sum, to the whole percent. Empty if there is a problem.
    std::vector<float> chances;
    /// A sentence for the player.
    std::string_view problem;
};

/// Takes a decimal point or a decimal comma.
SpawnChances ParseSpawnChances(const std::array<std::string, 4>& weightTexts);

}  // namespace lw
