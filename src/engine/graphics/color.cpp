/*
 * Turns hex text into a colour, or into nothing if it is malformed.
 */
#include "engine/graphics/color.hpp"

#include <charconv>

namespace lw {

std::optional<Color> Color::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
    std::uint32_t hex = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12G456" fails here.
    if (std::from_chars(text.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
    if (text.size() == 7) return Rgb(hex);
    return Rgb(hex >> 8).WithAlpha(static_cast<float>(hex & 0xFF) / 255);
}

}  // namespace lw
