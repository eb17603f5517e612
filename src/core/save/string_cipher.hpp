#pragma once

#include <string>
#include <string_view>

/// The cipher of the save file, as docs/save-format.md describes it. Safe on any thread.
namespace lw::StringCipher {

/// Base64 of a new salt, a new IV and the ciphertext.
std::string Encrypt(std::string_view plainText, std::string_view passPhrase);

/// Throws FormatError. Nothing is authenticated: damage that spares the padding gives a garbled text.
std::string Decrypt(std::string_view cipherText, std::string_view passPhrase);

}  // namespace lw::StringCipher
