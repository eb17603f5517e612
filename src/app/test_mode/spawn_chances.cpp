/*
 * Turns four typed weights into shares of their sum, or into the first problem found. Each text
 * must parse as a whole, and the sum is checked before anything is divided by it.
 */
#include "app/test_mode/spawn_chances.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <optional>

namespace lw {
namespace {

std::optional<float> ParseWeight(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    std::ranges::replace(text, ',', '.');
    float weight = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, weight);
    // Trailing text as in 12abc stops the parse before the end, and inf or nan parse but are not
    // finite. A blank text fails too.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(weight)) return std::nullopt;
    return weight;
}

}  // namespace

SpawnChances ParseSpawnChances(const std::array<std::string, 4>& weightTexts) {
    std::vector<float> weights;
    for (const std::string& text : weightTexts) {
        const auto weight = ParseWeight(text);
        if (!weight) return {.problem = "Every weight must be a number."};
        // The sign bit also refuses -0, which a comparison with zero would let pass.
        if (std::signbit(*weight)) return {.problem = "A weight cannot be negative."};
        weights.push_back(*weight);
    }
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.0F);
    if (sum == 0) return {.problem = "The weights add up to zero."};
    if (!std::isfinite(sum)) return {.problem = "The weights are too large."};
    // Weights 1, 1, 1 and 0 give 0.33, 0.33, 0.33 and 0, so the chances need not add up to 1.
    for (float& weight : weights) weight = std::nearbyint(weight / sum * 100) / 100;
    return {.chances = weights};
}

}  // namespace lw
