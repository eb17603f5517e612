/*
 * Appends "assets" to a folder fixed at build time, without checking that it exists.
 */
#include "engine/base/source_tree.hpp"

namespace lw {

std::filesystem::path SourceAssetsFolder() {
    return std::filesystem::path(LAUNCHWORKS_SOURCE_DIR) / "assets";
}

}  // namespace lw
