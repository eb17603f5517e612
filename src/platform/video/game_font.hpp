#pragma once

#include <memory>

#include "engine/text/font.hpp"

namespace lw {

/// Opens the typeface that was found when the build was configured. It needs no display. Throws an AssetError.
std::unique_ptr<Font> OpenGameFont();

}  // namespace lw
