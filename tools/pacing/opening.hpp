#pragma once

#include <filesystem>
#include <string>

#include "engine/time/clock.hpp"

namespace lw {

/// A new game, played in the real views by a newcomer who only taps. Times are seconds from the first tap.
struct Opening {
    /// The moment at which the third manager is hired and the player is on their own.
    double seconds = 0;
    UtcTime now;
    std::string saveJson;

    /// When the newcomer, who goes on saving as the quests say, opens the second line.
    double secondLineSeconds = 0;
};

/// Throws std::runtime_error if the newcomer gets stuck.
Opening PlayOpening(const std::filesystem::path& assetsFolder);

}  // namespace lw
