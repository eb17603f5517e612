/*
 * Decodes and encodes UTF-8 one character at a time, with the replacement character for truncated,
 * overlong or out-of-range input. Both directions share the table of the lowest character for each
 * length.
 */
#include "engine/text/utf8.hpp"

#include <array>
#include <bit>

namespace lw {
namespace {

/// The lowest character that takes one, two and three continuation bytes.
constexpr std::array<char32_t, 3> FirstNeeding{0x80, 0x800, 0x10000};

bool IsCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // 0xE2 begins with three ones, so two bytes follow. A stray continuation byte gives zero and
    // is refused.
    const std::size_t following = std::countl_one(lead) - 1;
    if (following == 0 || following > FirstNeeding.size() || following > text.size()) return ReplacementCharacter;
    char32_t code = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        // Just the lead byte has been removed by now, so decoding resumes right after it.
        if ((byte & 0xC0) != 0x80) return ReplacementCharacter;
        code = code << 6 | (byte & 0x3F);
    }
    text.remove_prefix(following);
    return code >= FirstNeeding[following - 1] && IsCharacter(code) ? code : ReplacementCharacter;
}

void AppendUtf8(std::string& text, char32_t character) {
    int following = 0;
    for (const char32_t first : FirstNeeding) following += character >= first;
    // The cast below keeps the low byte: 0xFF80 >> 2 is 0x3FE0, which gives the lead byte 0xE0.
    const int lead = following == 0 ? 0 : 0xFF80 >> following;
    text += static_cast<char>(lead | character >> (6 * following));
    while (following-- > 0) text += static_cast<char>(0x80 | (character >> (6 * following) & 0x3F));
}

}  // namespace lw
