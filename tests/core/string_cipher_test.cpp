/*
 * Checks that Decrypt reads fixed Base64 texts with known contents, that it undoes Encrypt, and
 * that damaged text or a wrong pass phrase ends in a FormatError.
 */
#include "core/save/string_cipher.hpp"

#include <array>

#include <gtest/gtest.h>

#include "engine/io/json_text.hpp"

namespace lw {
namespace {

struct Vector {
    const char* passPhrase;
    const char* plainText;
    const char* cipherText;
};

/// Enciphered by other implementations.
constexpr auto Vectors = std::to_array<Vector>({
    {"RoPlKaVuF613*", "",
     "K8mQBZRzRI5uvUQqoWv6oFZ6wD3QlIdr2x/YNKvkLB42cQZk1huSleVCX/ANZfv6kHHzYmwnsk8RicAUpvUx9Vm/7IA08cAm"
     "7rhvMvwnG2MgRVNnEwfkYxnOUw/Q6AFk"},
    {"RoPlKaVuF613*", "0123456789abcdef0123456789abcdef",
     "3JDPB96QfMxkY2zt2zjlUqGg2YR0Ox82pEe3OHcBLDnVefFl1uNmms0OB1zC5H7fYirTowCfEwWippmzTxMINWJitChmk4aW"
     "Kx7NA79H+pZTFketuQoWxN9ptiemTeyrxkNfUYFEdFQisD16sr8FqgHzYVzaLwGtrSKDEMTUtvM="},
    {"another phrase", "{\"text\":\"You’ve got 3 eggs 🥚\",\"rocketCoins\":42,\"lastLocationType\":1}",
     "28RXmuKzqykyE/QruFJwbqmVw7XDmH+KqfquUASss8/BOGdb03x+STGCZKvzY3lCCm4OcYWiKYuNJ+lzj4z/Z+0Bi5pwoYzt"
     "xYOKC/PWIviTN832QRpFdzRQ22ZBATmM9fGf3N8ktKTjqh6gr4GsJSy8hdcP1uIDXND36yJRuFqXTU/jpxaL6l8LNWd38i0t"
     "vfr2RmAnm4YBk007jvkN3A=="},
});

TEST(StringCipher, ReadsWhatOtherImplementationsWrote) {
    for (const Vector& vector : Vectors) {
        EXPECT_EQ(StringCipher::Decrypt(vector.cipherText, vector.passPhrase), vector.plainText);
    }
}

TEST(StringCipher, AlwaysPadsAndNeverWritesTheSameTextTwice) {
    for (const std::size_t length : {0, 1, 31, 32, 33, 64, 1000}) {
        // The lengths lie on both sides of the 32-byte block edge. A lone 0xE9 is not valid UTF-8,
        // so the text has to pass through as plain bytes.
        const std::string plain(length, '\xE9');
        const std::string cipher = StringCipher::Encrypt(plain, "phrase");
        // 64 bytes come before the blocks, and a full last block is followed by one more of
        // padding. For 32 bytes that is 64 + 32 * 2 = 128 bytes, or 43 * 4 = 172 characters.
        EXPECT_EQ(cipher.size(), (64 + 32 * (length / 32 + 1) + 2) / 3 * 4);
        EXPECT_EQ(StringCipher::Decrypt(cipher, "phrase"), plain);
        EXPECT_NE(StringCipher::Encrypt(plain, "phrase"), cipher);
    }
}

TEST(StringCipher, RefusesWhatItCannotHaveWritten) {
    const std::string good = Vectors[0].cipherText;
    // The good text decodes to 96 bytes. Its first 64 characters give only 48, less than the
    // leading 64 bytes, and its first 124 give 93, which is no whole number of blocks.
    for (const std::string& bad : {std::string(), std::string("=="), good.substr(0, 64), good.substr(0, 124),
                                   good + "A", "!" + good.substr(1)}) {
        EXPECT_THROW(StringCipher::Decrypt(bad, Vectors[0].passPhrase), FormatError) << bad;
    }
    EXPECT_THROW(StringCipher::Decrypt(good, "another phrase"), FormatError);
}

}  // namespace
}  // namespace lw
