/*
 * Encrypts and decrypts single 32-byte blocks. The constructor expands the key into fifteen round
 * keys, which both directions then only read. Decrypt undoes the steps of Encrypt in reverse
 * order, so a change to one needs its mirror in the other.
 */
#include "core/util/rijndael256.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace Lumo {
namespace {

using Block = Rijndael256::Block;
using ByteTable = std::array<uint8_t, 256>;

// Multiplies by two in the cipher's field.
constexpr uint8_t Double(int x) { return static_cast<uint8_t>((x << 1) ^ (x & 0x80 ? 0x1b : 0)); }

// The powers of three run through all 255 nonzero bytes, and the 255th power is 1 again. The
// inverse of power i is therefore power 255 - i: for 3 itself, that is power 254.
constexpr ByteTable SBox = [] {
  ByteTable powersOfThree{1};
  for (size_t i = 1; i < 256; ++i) powersOfThree[i] = powersOfThree[i - 1] ^ Double(powersOfThree[i - 1]);
  // Zero is no power of three, so the loop never reaches its entry and it is set here.
  ByteTable box{0x63};
  for (size_t i = 0; i < 255; ++i) {
    const uint8_t inverse = powersOfThree[255 - i];
    uint8_t mixed = inverse ^ 0x63;
    for (int turn = 1; turn <= 4; ++turn) mixed ^= std::rotl(inverse, turn);
    box[powersOfThree[i]] = mixed;
  }
  return box;
}();

constexpr ByteTable InverseSBox = [] {
  ByteTable box{};
  for (size_t i = 0; i < 256; ++i) box[SBox[i]] = static_cast<uint8_t>(i);
  return box;
}();

// A block is eight columns of four bytes. This is where the byte at `index` comes from when the rows are shifted.
constexpr size_t ShiftedFrom(size_t index) {
  // One shift for each row, in columns. Byte 30 is in row 2 and comes from (30 + 12) % 32 = 10.
  constexpr size_t columnsShifted[] = {0, 1, 3, 4};
  return (index + 4 * columnsShifted[index % 4]) % Rijndael256::BlockSize;
}

void MixColumns(Block& block) {
  for (uint8_t* column = block.data(); column != block.data() + block.size(); column += 4) {
    const uint8_t old[] = {column[0], column[1], column[2], column[3]};
    const uint8_t all = old[0] ^ old[1] ^ old[2] ^ old[3];
    // Works out to twice the byte, three times the next one and the other two once. It reads `old`
    // because earlier rows of the column are already overwritten.
    for (size_t row = 0; row < 4; ++row) column[row] ^= all ^ Double(old[row] ^ old[(row + 1) % 4]);
  }
}

// The inverse factors into a cheap step followed by the forward mix.
void UnmixColumns(Block& block) {
  for (uint8_t* column = block.data(); column != block.data() + block.size(); column += 4) {
    for (size_t row = 0; row < 2; ++row) {
      const uint8_t change = Double(Double(column[row] ^ column[row + 2]));
      column[row] ^= change;
      column[row + 2] ^= change;
    }
  }
  MixColumns(block);
}

Block NextRoundKey(Block key, uint8_t roundConstant) {
  for (size_t i = 0; i < 4; ++i) key[i] ^= SBox[key[28 + (i + 1) % 4]];
  key[0] ^= roundConstant;
  // Each column builds on the one just updated, so the bytes must go in ascending order. Bytes 16
  // to 19 also pass through the table.
  for (size_t i = 4; i < key.size(); ++i) key[i] ^= i / 4 == 4 ? SBox[key[i - 4]] : key[i - 4];
  return key;
}

}  // namespace

Rijndael256::Rijndael256(std::span<const uint8_t> key) {
  if (key.size() != BlockSize) throw std::invalid_argument("the cipher key must have 32 bytes");
  std::ranges::copy(key, roundKeys[0].begin());
  uint8_t roundConstant = 1;
  for (size_t round = 1; round <= Rounds; ++round) {
    roundKeys[round] = NextRoundKey(roundKeys[round - 1], roundConstant);
    // Runs 1, 2, 4 up to 0x80 in round 8, then folds to 0x1b in round 9.
    roundConstant = Double(roundConstant);
  }
}

void Rijndael256::Xor(Block& block, const Block& other) {
  for (size_t i = 0; i < BlockSize; ++i) block[i] ^= other[i];
}

Block Rijndael256::Encrypt(Block block) const {
  Xor(block, roundKeys[0]);
  for (size_t round = 1; round <= Rounds; ++round) {
    const Block old = block;
    for (size_t i = 0; i < BlockSize; ++i) block[i] = SBox[old[ShiftedFrom(i)]];
    // The last round has no column mix, and Decrypt skips the same round.
    if (round != Rounds) MixColumns(block);
    Xor(block, roundKeys[round]);
  }
  return block;
}

Block Rijndael256::Decrypt(Block block) const {
  for (size_t round = Rounds; round >= 1; --round) {
    Xor(block, roundKeys[round]);
    if (round != Rounds) UnmixColumns(block);
    const Block old = block;
    for (size_t i = 0; i < BlockSize; ++i) block[ShiftedFrom(i)] = InverseSBox[old[i]];
  }
  Xor(block, roundKeys[0]);
  return block;
}

}  // namespace Lumo
