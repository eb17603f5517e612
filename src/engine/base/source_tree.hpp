#pragma once

#include <filesystem>

namespace lw {

/// The assets folder of the tree that this program was built from. An installed game has its own copy.
std::filesystem::path SourceAssetsFolder();

}  // namespace lw
