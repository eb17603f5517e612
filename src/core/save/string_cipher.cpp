/*
 * Encrypts a text with Rijndael in cipher block chaining under a key derived from the pass phrase,
 * and turns it back. The bytes before Base64 are one block of salt, one block of IV and then the
 * ciphertext. Salt and IV travel in the clear, so that decryption needs nothing but the phrase.
 * `Decrypt` undoes the steps of `Encrypt` in reverse order and checks the shape at each stage.
 */
#include "core/save/string_cipher.hpp"

#include <algorithm>
#include <limits>
#include <vector>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "core/save/rijndael.hpp"
#include "engine/io/json_text.hpp"

namespace lw::StringCipher {
namespace {

using Block = Rijndael256::Block;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t BlockSize = Rijndael256::BlockSize;
// The count is not stored with the text, so changing it makes every existing save unreadable.
constexpr int DerivationIterations = 1000;

// OpenSSL takes lengths as `int`. Half the range is the limit because Base64 grows a text by a
// third, and that length must fit as well.
int Length(const auto& bytes) {
    if (bytes.size() > std::numeric_limits<int>::max() / 2) throw FormatError("the text is too long for a save");
    return static_cast<int>(bytes.size());
}

Block BlockAt(const auto& bytes, std::size_t offset) {
    Block block;
    std::copy_n(bytes.begin() + offset, BlockSize, block.begin());
    return block;
}

void Append(auto& bytes, const Block& block) {
    bytes.insert(bytes.end(), block.begin(), block.end());
}

Block Generate256BitsOfRandomEntropy() {
    Block block;
    if (RAND_bytes(block.data(), Length(block)) != 1) throw std::runtime_error("The system gave no random bytes");
    return block;
}

Rijndael256 CipherFor(std::string_view passPhrase, const Block& salt) {
    Block key;
    if (PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), Length(passPhrase), salt.data(), Length(salt), DerivationIterations,
                               Length(key), key.data()) != 1) {
        throw std::runtime_error("OpenSSL could not derive the key of the save");
    }
    return Rijndael256(key);
}

std::string ToBase64(const Bytes& bytes) {
    // Every 3 bytes begun take 4 characters, and `EVP_EncodeBlock` adds a terminating zero: 4
    // bytes need 8 + 1. The returned range leaves the zero out.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    return {text.begin(), text.begin() + EVP_EncodeBlock(text.data(), bytes.data(), Length(bytes))};
}

Bytes FromBase64(std::string_view text) {
    Bytes bytes(text.size());
    const int count = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), Length(text));
    // `EVP_DecodeBlock` counts padding as decoded bytes: "QQ==" gives 3, of which 1 is real. It
    // returns -1 on failure, which the comparison with `padding` catches too.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
    if (count < padding) throw FormatError("the text is not Base64");
    bytes.resize(count - padding);
    return bytes;
}

std::string Padded(std::string_view text) {
    // A text that already fills its blocks gets a whole further block, so there is always a count
    // to read back.
    const std::size_t count = BlockSize - text.size() % BlockSize;
    return std::string(text).append(count, static_cast<char>(count));
}

std::string Unpadded(std::string text) {
    // `text` must not be empty; `Decrypt` ensures at least one block.
    const auto count = static_cast<std::uint8_t>(text.back());
    if (count == 0 || count > BlockSize || !text.ends_with(std::string(count, text.back()))) {
        throw FormatError("the padding is wrong, so the file is damaged or has another pass phrase");
    }
    text.resize(text.size() - count);
    return text;
}

}  // namespace

std::string Encrypt(std::string_view plainText, std::string_view passPhrase) {
    const Block salt = Generate256BitsOfRandomEntropy();
    const Rijndael256 cipher = CipherFor(passPhrase, salt);
    const std::string padded = Padded(plainText);
    // Holds the IV at first and then the latest ciphertext block, which is mixed into the next
    // plain one.
    Block previous = Generate256BitsOfRandomEntropy();
    Bytes bytes;
    Append(bytes, salt);
    Append(bytes, previous);
    for (std::size_t offset = 0; offset < padded.size(); offset += BlockSize) {
        previous = cipher.Encrypt(Rijndael256::Xor(BlockAt(padded, offset), previous));
        Append(bytes, previous);
    }
    return ToBase64(bytes);
}

std::string Decrypt(std::string_view cipherText, std::string_view passPhrase) {
    const Bytes bytes = FromBase64(cipherText);
    // The least possible is salt, IV and one block, since even an empty text is padded to a full
    // block.
    if (bytes.size() < 3 * BlockSize || bytes.size() % BlockSize != 0) throw FormatError("the text is cut short");
    const Rijndael256 cipher = CipherFor(passPhrase, BlockAt(bytes, 0));
    std::string padded;
    for (std::size_t offset = 2 * BlockSize; offset < bytes.size(); offset += BlockSize) {
        // For the first block, the one before it is the IV.
        Append(padded, Rijndael256::Xor(cipher.Decrypt(BlockAt(bytes, offset)), BlockAt(bytes, offset - BlockSize)));
    }
    return Unpadded(std::move(padded));
}

}  // namespace lw::StringCipher
