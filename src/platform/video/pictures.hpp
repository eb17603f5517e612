#pragma once

#include <filesystem>

#include "engine/graphics/bitmap.hpp"

namespace lw {

struct Sprite;

/// The sprite's bounds fill the bitmap exactly. It needs no display. Throws an AssetError.
Bitmap RasterizeSvg(const Sprite& sprite, int width, int height);

void SavePng(Bitmap bitmap, const std::filesystem::path& file);

}  // namespace lw
