#pragma once

#include <nlohmann/json.hpp>

#include "playtest/driver.hpp"

namespace lw {

/// The nodes as `{"nodes": [...]}`, with window pixels to a tenth. A field that a node lacks is left out.
nlohmann::ordered_json TreeJson(std::span<const SeenNode> tree);
/// Reads what TreeJson wrote. Throws nlohmann::json::exception on anything else.
std::vector<SeenNode> TreeFromJson(const nlohmann::json& json);

}  // namespace lw
