/*
 * Lists a folder's assets once, on construction, and reads their text on request. Exceptions from
 * the caller's parsing are rethrown as an AssetError that names the file.
 */
#include "engine/assets/asset_library.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

namespace lw {

AssetFolder::AssetFolder(std::filesystem::path folder, std::string extension)
    : folder_(std::move(folder)), extension_(std::move(extension)) {
    // A folder that is not there is reported by name when the first of its assets is asked for.
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_, missing)) {
        if (entry.path().extension() != extension_) continue;
        // With the folder "sprites", the file "sprites/ui/button.svg" gets the name "ui/button".
        // The generic form uses forward slashes on every platform.
        names_.push_back(entry.path().lexically_relative(folder_).replace_extension().generic_string());
    }
    // Has relies on this order for its binary search.
    std::ranges::sort(names_);
}

bool AssetFolder::Has(std::string_view name) const {
    return std::binary_search(names_.begin(), names_.end(), name);
}

void AssetFolder::Read(std::string_view name, const std::function<void(std::string)>& use) const {
    const std::string path = (folder_ / (std::string(name) + extension_)).string();
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw AssetError(fmt::format("the asset {} is missing; restore it or install the game again", path));
    std::ostringstream text;
    text << file.rdbuf();
    try {
        // The callback runs inside the try, so text that was read well but cannot be parsed is
        // reported with its path too.
        use(std::move(text).str());
    } catch (const std::exception& error) {
        throw AssetError(fmt::format("the asset {} is broken: {}", path, error.what()));
    }
}

}  // namespace lw
