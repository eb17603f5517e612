#pragma once

#include <fstream>

#include <nlohmann/json.hpp>

#include "app/folders.hpp"
#include "support/temp_folder.hpp"

namespace lw {

/// The game's assets with a merge patch applied to one JSON file. As a fixture's first base it outlives the driver.
struct EditedAssets {
    EditedAssets(const std::string& file, std::string_view patch) {
        for (const auto& entry : std::filesystem::directory_iterator(FindAssetsFolder())) {
            const auto name = entry.path().filename();
            if (name != file) std::filesystem::create_symlink(entry.path(), assets.Path() / name);
        }
        auto json = nlohmann::json::parse(std::ifstream(FindAssetsFolder() / file));
        json.merge_patch(nlohmann::json::parse(patch));
        std::ofstream(assets.Path() / file) << json;
    }

    TempFolder assets;
};

}  // namespace lw
