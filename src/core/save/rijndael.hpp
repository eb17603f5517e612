#pragma once

#include <array>
#include <cstdint>

namespace lw {

/// Rijndael with a 256-bit block and a 256-bit key. It is not AES, whose block is half as wide, and no maintained
/// library offers it.
class Rijndael256 {
public:
    static constexpr std::size_t BlockSize = 32;
    using Block = std::array<std::uint8_t, BlockSize>;

    explicit Rijndael256(const Block& key);

    Block Encrypt(Block block) const;
    Block Decrypt(Block block) const;

    static Block Xor(Block block, const Block& other);

private:
    static constexpr int Rounds = 14;

    std::array<Block, Rounds + 1> roundKeys_;
};

}  // namespace lw
