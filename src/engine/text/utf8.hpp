#pragma once

#include <string>
#include <string_view>

namespace lw {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Removes the first character from the text, which must not be empty. A malformed byte gives the replacement
/// character.
char32_t TakeCharacter(std::string_view& text);

void AppendUtf8(std::string& text, char32_t character);

}  // namespace lw
