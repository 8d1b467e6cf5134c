#include "Unit_DESCrypt.h"

#include <cstdint>
#include <utility>

#include "DESState.h"

namespace {

using Table = const std::uint8_t;

// The FIPS 46-3 tables; entries are 1-based bit numbers.
Table kPC1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18, 10, 2,  59, 51, 43,
                  35, 27, 19, 11, 3,  60, 52, 44, 36, 63, 55, 47, 39, 31, 23, 15, 7,  62, 54,
                  46, 38, 30, 22, 14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};
constexpr std::uint8_t kPC2[48] = {14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
                                   26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
                                   51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
constexpr std::uint8_t kRotations[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
Table kIP[64] = {58, 50, 42, 34, 26, 18, 10, 2,  60, 52, 44, 36, 28, 20, 12, 4,  62, 54, 46, 38, 30, 22,
                 14, 6,  64, 56, 48, 40, 32, 24, 16, 8,  57, 49, 41, 33, 25, 17, 9,  1,  59, 51, 43, 35,
                 27, 19, 11, 3,  61, 53, 45, 37, 29, 21, 13, 5,  63, 55, 47, 39, 31, 23, 15, 7};
Table kFP[64] = {40, 8,  48, 16, 56, 24, 64, 32, 39, 7,  47, 15, 55, 23, 63, 31, 38, 6,  46, 14, 54, 22,
                 62, 30, 37, 5,  45, 13, 53, 21, 61, 29, 36, 4,  44, 12, 52, 20, 60, 28, 35, 3,  43, 11,
                 51, 19, 59, 27, 34, 2,  42, 10, 50, 18, 58, 26, 33, 1,  41, 9,  49, 17, 57, 25};
Table kE[48] = {32, 1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9,  10, 11, 12, 13, 12, 13, 14, 15, 16, 17,
                16, 17, 18, 19, 20, 21, 20, 21, 22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32, 1};
constexpr std::uint8_t kP[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                                 2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};
constexpr std::uint8_t kSBox[8][64] = {
    {14, 4,  13, 1, 2,  15, 11, 8, 3, 10, 6, 12, 5,  9,  0,  7,  0,  15, 7,  4,  14, 2,
     13, 1,  10, 6, 12, 11, 9,  5, 3, 8,  4, 1,  14, 8,  13, 6,  2,  11, 15, 12, 9,  7,
     3,  10, 5,  0, 15, 12, 8,  2, 4, 9,  1, 7,  5,  11, 3,  14, 10, 0,  6,  13},
    {15, 1,  8, 14, 6,  11, 3,  4, 9, 7, 2,  13, 12, 0, 5, 10, 3,  13, 4,  7, 15, 2,  8, 14, 12, 0, 1, 10, 6, 9, 11, 5,
     0,  14, 7, 11, 10, 4,  13, 1, 5, 8, 12, 6,  9,  3, 2, 15, 13, 8,  10, 1, 3,  15, 4, 2,  11, 6, 7, 12, 0, 5, 14, 9},
    {10, 0,  9,  14, 6, 3,  15, 5,  1,  13, 12, 7, 11, 4,  2,  8,  13, 7, 0,  9, 3, 4,
     6,  10, 2,  8,  5, 14, 12, 11, 15, 1,  13, 6, 4,  9,  8,  15, 3,  0, 11, 1, 2, 12,
     5,  10, 14, 7,  1, 10, 13, 0,  6,  9,  8,  7, 4,  15, 14, 3,  11, 5, 2,  12},
    {7, 13, 14, 3, 0, 6,  9, 10, 1,  2, 8,  5, 11, 12, 4,  15, 13, 8,  11, 5, 6, 15,
     0, 3,  4,  7, 2, 12, 1, 10, 14, 9, 10, 6, 9,  0,  12, 11, 7,  13, 15, 1, 3, 14,
     5, 2,  8,  4, 3, 15, 0, 6,  10, 1, 13, 8, 9,  4,  5,  11, 12, 7,  2,  14},
    {2,  12, 4, 1,  7,  10, 11, 6, 8, 5,  3, 15, 13, 0,  14, 9,  14, 11, 2,  12, 4,  7,
     13, 1,  5, 0,  15, 10, 3,  9, 8, 6,  4, 2,  1,  11, 10, 13, 7,  8,  15, 9,  12, 5,
     6,  3,  0, 14, 11, 8,  12, 7, 1, 14, 2, 13, 6,  15, 0,  9,  10, 4,  5,  3},
    {12, 1,  10, 15, 9,  2,  6, 8,  0, 13, 3,  4,  14, 7,  5, 11, 10, 15, 4, 2, 7, 12,
     9,  5,  6,  1,  13, 14, 0, 11, 3, 8,  9,  14, 15, 5,  2, 8,  12, 3,  7, 0, 4, 10,
     1,  13, 11, 6,  4,  3,  2, 12, 9, 5,  15, 10, 11, 14, 1, 7,  6,  0,  8, 13},
    {4, 11, 2,  14, 15, 0, 8, 13, 3,  12, 9, 7, 5, 10, 6, 1, 13, 0,  11, 7, 4, 9, 1,  10, 14, 3, 5, 12, 2,  15, 8, 6,
     1, 4,  11, 13, 12, 3, 7, 14, 10, 15, 6, 8, 0, 5,  9, 2, 6,  11, 13, 8, 1, 4, 10, 7,  9,  5, 0, 15, 14, 2,  3, 12},
    {13, 2, 8, 4, 6,  15, 11, 1, 10, 9,  3,  14, 5, 0, 12, 7, 1, 15, 13, 8, 10, 3, 7,  4,  12, 5, 6, 11, 0, 14, 9, 2, 7,
     11, 4, 1, 9, 12, 14, 2,  0, 6,  10, 13, 15, 3, 5, 8,  2, 1, 14, 7,  4, 10, 8, 13, 15, 12, 9, 0, 3,  5, 6,  11}};

// Schedule table: entry (i, j) is the key-register cell that becomes bit j of K(i), the rotations
// of rounds 1 to i and PC-2 composed, so that the key register is never rotated.
struct Schedule {
  std::uint8_t cell[16][48];
};
constexpr Schedule MakeSchedule() {
  Schedule table{};
  int shift = 0;
  for (int i = 0; i < 16; ++i) {
    shift += kRotations[i];
    for (int j = 0; j < 48; ++j) {
      const int p = kPC2[j] - 1;  // 0-based position in the rotated C and D
      const int half = p < 28 ? 0 : 28;
      // Rotating a 28-bit half left by `shift` brings old position p + shift to p, wrapping inside
      // its own half. For the first bit of K1, p = 13 and shift = 1 give cell 15.
      table.cell[i][j] = static_cast<std::uint8_t>(half + (p - half + shift) % 28 + 1);
    }
  }
  return table;
}
constexpr Schedule kSchedule = MakeSchedule();

// S-box bit planes: plane (s, b) holds at index row * 16 + column bit b (0 = the most significant
// of four) of S-box s's entry there.
struct Planes {
  std::uint8_t bit[8][4][64];
};
// Spreads each 4-bit entry over four planes so that DESCryptBlock gets an output bit with one
// lookup. The first entry of the first box, 14 = 1110, puts 1, 1, 1, 0 at index 0 of its planes.
constexpr Planes MakePlanes() {
  Planes planes{};
  for (int s = 0; s < 8; ++s)
    for (int b = 0; b < 4; ++b)
      for (int index = 0; index < 64; ++index)
        planes.bit[s][b][index] = static_cast<std::uint8_t>((kSBox[s][index] >> (3 - b)) & 1);
  return planes;
}
constexpr Planes kPlanes = MakePlanes();

// Where each S-box output bit goes: the 1-based position p with P(p) = 4s + b + 1.
struct PTarget {
  std::uint8_t position[32];
};
constexpr PTarget MakePTarget() {
  PTarget target{};
  // Inverts kP: its first entry is 16, so output bit 16, the last of the fourth box, goes to
  // position 1.
  for (int p = 0; p < 32; ++p) target.position[kP[p] - 1] = static_cast<std::uint8_t>(p + 1);
  return target;
}
constexpr PTarget kPTarget = MakePTarget();

// The working state, one cell a bit; index 0 of each is unused so that cell numbers read as above.
std::uint8_t keyRegister[57];
std::uint8_t subKeys[17][49];
std::uint8_t blockRegister[97];

int BitOf(const DESBlock& bytes, int number) {  // number 1..64 from the top bit of byte 0
  // Number 10 gives byte 1 and shift 6, the second bit from the top.
  return (bytes[(number - 1) / 8] >> (7 - (number - 1) % 8)) & 1;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

DESBlock DESKeyFromString(const std::string& keyText) {
  DESBlock key{};
  // Counting from 1 puts the first character in byte 1 and the eighth in byte 0. The outer cast
  // wraps the sum: 0xFF + 0xFF leaves 0xFE.
  for (size_t i = 1; i <= keyText.size(); ++i)
    key[i % 8] = static_cast<unsigned char>(key[i % 8] + static_cast<unsigned char>(keyText[i - 1]));
  return key;
}

void DESMakeSubKeys(const DESBlock& key) {
  // kPC1 skips bits 8, 16 and so on up to 64, the lowest bit of each key byte, so keys that differ
  // only there give the same sub-keys.
  for (int q = 1; q <= 56; ++q) keyRegister[q] = static_cast<std::uint8_t>(BitOf(key, kPC1[q - 1]));
  // All sixteen slots are overwritten, so nothing of an earlier key or of a reversal remains.
  for (int i = 1; i <= 16; ++i)
    for (int j = 1; j <= 48; ++j) subKeys[17 - i][j] = keyRegister[kSchedule.cell[i - 1][j - 1]];
}

DESBlock DESCryptBlock(const DESBlock& input) {
  std::uint8_t* const L = blockRegister;           // cells 1-32
  std::uint8_t* const R = blockRegister + 32;      // cells 33-64
  std::uint8_t* const nextR = blockRegister + 64;  // cells 65-96
  for (int k = 1; k <= 64; ++k) blockRegister[k] = static_cast<std::uint8_t>(BitOf(input, kIP[k - 1]));
  for (int r = 1; r <= 16; ++r) {
    const std::uint8_t* slot = subKeys[r];
    for (int s = 0; s < 8; ++s) {
      int x[7];
      for (int m = 1; m <= 6; ++m) x[m] = slot[6 * s + m] ^ R[kE[6 * s + m - 1]];
      const int index = x[1] * 32 + x[6] * 16 + x[2] * 8 + x[3] * 4 + x[4] * 2 + x[5];
      for (int b = 0; b < 4; ++b) {
        const int p = kPTarget.position[4 * s + b];
        nextR[p] = kPlanes.bit[s][b][index] ^ L[p];
      }
    }
    for (int k = 1; k <= 32; ++k) {
      L[k] = R[k];
      R[k] = nextR[k];
    }
  }
  DESBlock output{};
  for (int t = 1; t <= 64; ++t) {
    const int from = kFP[t - 1];  // of R followed by L
    const int bit = from <= 32 ? R[from] : L[from - 32];
    output[(t - 1) / 8] = static_cast<unsigned char>(output[(t - 1) / 8] | (bit << (7 - (t - 1) % 8)));
  }
  return output;
}

void DESReverseSubKeys() {
  // Stops at 8, since going on to 16 would swap each pair back. A second call likewise restores
  // deciphering order, so call it once after each DESMakeSubKeys.
  for (int slot = 1; slot <= 8; ++slot)
    for (int j = 1; j <= 48; ++j) std::swap(subKeys[slot][j], subKeys[17 - slot][j]);
}

std::string DESDecryptHex(const std::string& hexText, const std::string& keyText) {
  try {
    // The table is refilled before the text is checked, so a rejected text still leaves this key
    // in it.
    DESMakeSubKeys(DESKeyFromString(keyText));
    std::string cipher;
    size_t position = 0;
    // The body runs once even for an empty text; that pass finds length 0 and returns.
    do {
      const size_t length = hexText.size() - position >= 2 ? 2 : hexText.size() - position;
      if (length == 0) return std::string();
      int value = 0;
      for (size_t k = 0; k < length; ++k) {
        const int digit = HexValue(hexText[position + k]);
        // One bad character discards the whole text, bytes already decoded included.
        if (digit < 0) return std::string();
        value = value * 16 + digit;
      }
      cipher.push_back(static_cast<char>(value));
      position += length;
    } while (position < hexText.size());

    std::string plain;
    for (size_t start = 0; start < cipher.size(); start += 8) {
      DESBlock block{};
      for (size_t k = 0; k < 8 && start + k < cipher.size(); ++k)
        block[k] = static_cast<unsigned char>(cipher[start + k]);
      const DESBlock out = DESCryptBlock(block);
      plain.append(reinterpret_cast<const char*>(out.data()), out.size());
    }
    // Removes the zero padding of the last block, and with it whatever follows an earlier zero
    // byte.
    const size_t zero = plain.find('\0');
    if (zero != std::string::npos) plain.resize(zero);
    return plain;
  } catch (...) {
    return std::string();
  }
}
