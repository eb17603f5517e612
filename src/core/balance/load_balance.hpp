#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/balance/settings_so.hpp"

namespace lw {

/// Reads and checks a balance file, and generates the lines of each location.
/// Throws std::runtime_error with a message that names the file, the key and what is expected there.
SettingsSO LoadBalance(const std::filesystem::path& file);

/// The same for a text; `fileName` is only used in messages.
SettingsSO ParseBalance(std::string_view json, const std::string& fileName);

}  // namespace lw
