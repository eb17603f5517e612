#pragma once

#include <filesystem>

namespace lw {

/// Where the XDG rule puts this game's data. Throws when the environment names no home.
std::filesystem::path DefaultDataFolder();

/// The copy that was installed with this program, or else the source tree's. Throws an AssetError without either.
std::filesystem::path FindAssetsFolder();

}  // namespace lw
