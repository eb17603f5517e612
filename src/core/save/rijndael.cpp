#include "core/save/rijndael.hpp"

#include <bit>

namespace lw {
namespace {

using Byte = std::uint8_t;
using Block = Rijndael256::Block;
using Table = std::array<Byte, 256>;

/// The product in the cipher's field, GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr Byte Multiply(Byte a, Byte b) {
    Byte product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1) product ^= a;
        a = static_cast<Byte>((a << 1) ^ (a & 0x80 ? 0x1B : 0));
    }
    return product;
}

constexpr Table Times(Byte factor) {
    Table table{};
    for (int i = 0; i < 256; ++i) table[i] = Multiply(static_cast<Byte>(i), factor);
    return table;
}

/// The field's inverse followed by the affine map. The powers of 3 cover the field, and 0xF6 is the inverse of 3.
constexpr Table SBox = [] {
    Table box{0x63};
    Byte power = 1;
    Byte inverse = 1;
    do {
        box[power] = 0x63;
        for (int turn = 0; turn <= 4; ++turn) box[power] ^= std::rotl(inverse, turn);
        power = Multiply(power, 3);
        inverse = Multiply(inverse, 0xF6);
    } while (power != 1);
    return box;
}();

/// One direction of a round. A block is eight columns of four bytes.
struct Direction {
    Table box;
    std::array<std::size_t, 4> rowShifts;
    std::array<Table, 4> mix;
};

constexpr Table Inverted(const Table& table) {
    Table inverse{};
    for (int i = 0; i < 256; ++i) inverse[table[i]] = static_cast<Byte>(i);
    return inverse;
}

constexpr Direction Forward{SBox, {0, 1, 3, 4}, {Times(2), Times(3), Times(1), Times(1)}};
constexpr Direction Backward{Inverted(SBox), {0, 7, 5, 4}, {Times(14), Times(11), Times(13), Times(9)}};

Block SubstituteAndShift(const Block& block, const Direction& direction) {
    Block result;
    for (std::size_t i = 0; i < block.size(); ++i) {
        result[i] = direction.box[block[(i + 4 * direction.rowShifts[i % 4]) % block.size()]];
    }
    return result;
}

Block MixColumns(const Block& block, const Direction& direction) {
    Block result{};
    for (std::size_t i = 0; i < block.size(); ++i) {
        for (std::size_t k = 0; k < 4; ++k) result[i] ^= direction.mix[k][block[i / 4 * 4 + (i + k) % 4]];
    }
    return result;
}

/// The key is as wide as a block, so each step of the key schedule gives exactly one round key.
Block NextRoundKey(Block key, Byte roundConstant) {
    key[0] ^= roundConstant;
    for (std::size_t i = 0; i < 4; ++i) key[i] ^= SBox[key[28 + (i + 1) % 4]];
    for (std::size_t i = 4; i < key.size(); ++i) key[i] ^= i / 4 == 4 ? SBox[key[i - 4]] : key[i - 4];
    return key;
}

}  // namespace

Rijndael256::Rijndael256(const Block& key) : roundKeys_{key} {
    Byte roundConstant = 1;
    for (int round = 1; round <= Rounds; ++round) {
        roundKeys_[round] = NextRoundKey(roundKeys_[round - 1], roundConstant);
        roundConstant = Multiply(roundConstant, 2);
    }
}

Block Rijndael256::Encrypt(Block block) const {
    block = SubstituteAndShift(Xor(block, roundKeys_[0]), Forward);
    for (int round = 1; round < Rounds; ++round) {
        block = SubstituteAndShift(Xor(MixColumns(block, Forward), roundKeys_[round]), Forward);
    }
    return Xor(block, roundKeys_[Rounds]);
}

Block Rijndael256::Decrypt(Block block) const {
    block = SubstituteAndShift(Xor(block, roundKeys_[Rounds]), Backward);
    for (int round = Rounds - 1; round > 0; --round) {
        block = SubstituteAndShift(MixColumns(Xor(block, roundKeys_[round]), Backward), Backward);
    }
    return Xor(block, roundKeys_[0]);
}

Block Rijndael256::Xor(Block block, const Block& other) {
    for (std::size_t i = 0; i < block.size(); ++i) block[i] ^= other[i];
    return block;
}

}  // namespace lw
