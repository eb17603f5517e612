#pragma once

#include "engine/assets/asset_library.hpp"

namespace lw {

class Font;
struct Clip;
struct ParticleRecipe;
struct RigData;
struct Sprite;

/// Everything that nodes are drawn from.
struct Assets {
    Assets(const std::filesystem::path& folder, Font& typeface);

    /// Throws an AssetError for the first asset that is broken or refers to a missing one.
    void LoadAll();

    AssetLibrary<Sprite> sprites;
    AssetLibrary<RigData> rigs;
    AssetLibrary<Clip> clips;
    AssetLibrary<ParticleRecipe> particles;
    Font& font;
};

}  // namespace lw
