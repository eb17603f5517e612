/*
 * Turns text into a JSON object in two passes: a scan that bounds the nesting, then the nlohmann
 * parser, whose parse and range errors become FormatErrors.
 */
#include "engine/io/json_text.hpp"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace lw {
namespace {

constexpr int MaxDepth = 64;

// Counts the brackets open outside strings: 64 levels pass, the 65th throws. A backslash skips the
// next character, so an escaped quote does not end its string.
void CheckDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') inString = !inString;
        if (text[i] == '\\')
            ++i;
        else if (inString)
            continue;
        else if (text[i] == ']' || text[i] == '}')
            --depth;
        else if (text[i] == '[' || text[i] == '{')
            ++depth;
        if (depth > MaxDepth) throw FormatError(fmt::format("the JSON is nested more than {} deep", MaxDepth));
    }
}

}  // namespace

nlohmann::json ParseJsonObject(std::string_view text) {
    CheckDepth(text);
    try {
        auto json = nlohmann::json::parse(text);
        if (!json.is_object()) throw FormatError("the JSON is not an object");
        return json;
    } catch (const nlohmann::json::parse_error& error) {
        const auto line = 1 + std::ranges::count(text.substr(0, error.byte - 1), '\n');
        throw FormatError(fmt::format("the JSON is broken in line {}, at byte {}", line, error.byte));
    } catch (const nlohmann::json::out_of_range&) {
        throw FormatError("the JSON holds a number that is too large");
    }
}

}  // namespace lw
