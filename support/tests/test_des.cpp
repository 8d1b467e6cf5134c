// Unit_DESCrypt against the standard's known answers and OpenSSL's DES, and DESDecryptHex's
// reading of hex cipher text.
#include <gtest/gtest.h>

#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/des.h>

#include <cstdint>
#include <random>

#include "DESEncrypt.h"
#include "Unit_DESCrypt.h"

namespace {

// Big-endian: the top byte of `value` becomes byte 0, so 0x0123456789ABCDEF starts with 01 and bit
// 1 of the standard's numbering is the top bit of the constant.
DESBlock BlockOf(std::uint64_t value) {
  DESBlock block{};
  for (int i = 0; i < 8; ++i) block[i] = static_cast<unsigned char>(value >> (56 - 8 * i));
  return block;
}

// The loop variable is unsigned because a plain char of 0x80 or more can be negative, and c >> 4
// would then index before kDigits.
std::string Hex(const std::string& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  for (unsigned char c : bytes) {
    hex += kDigits[c >> 4];
    hex += kDigits[c & 15];
  }
  return hex;
}

// Meant for output of Hex: std::stoi throws when a pair does not start with a hex number.
std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (size_t i = 0; i < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

// Copies by range, so zero bytes stay in the string.
std::string Bytes(const DESBlock& block) { return std::string(block.begin(), block.end()); }

// OpenSSL's single DES on one block, with the key bytes as they are (no parity fix-up).
DESBlock OpenSsl(const DESBlock& key, const DESBlock& input, bool encrypt) {
  DES_cblock keyBlock;
  std::copy(key.begin(), key.end(), keyBlock);
  DES_key_schedule schedule;
  // The checked variant refuses keys of wrong parity, which a folded key text can easily have.
  DES_set_key_unchecked(&keyBlock, &schedule);
  DES_cblock in, out;
  std::copy(input.begin(), input.end(), in);
  DES_ecb_encrypt(&in, &out, &schedule, encrypt ? DES_ENCRYPT : DES_DECRYPT);
  DESBlock result;
  std::copy(out, out + 8, result.begin());
  return result;
}

// Enciphers whole blocks of `plain` (zero-padded) with OpenSSL under the folded key text.
std::string OpenSslCipherHex(const std::string& plain, const std::string& keyText) {
  // The fold comes from the unit itself, so this helper puts only the block cipher to the test;
  // the DESKeyFromString cases below hold the fold to fixed bytes.
  const DESBlock key = DESKeyFromString(keyText);
  std::string cipher;
  for (size_t i = 0; i < plain.size(); i += 8) {
    DESBlock block{};
    for (size_t k = 0; k < 8 && i + k < plain.size(); ++k) block[k] = static_cast<unsigned char>(plain[i + k]);
    cipher += Bytes(OpenSsl(key, block, true));
  }
  return Hex(cipher);
}

// Deciphers cipher bytes block by block with OpenSSL and cuts at the first zero byte.
std::string OpenSslPlain(const std::string& cipher, const std::string& keyText) {
  const DESBlock key = DESKeyFromString(keyText);
  std::string plain;
  for (size_t i = 0; i < cipher.size(); i += 8) {
    DESBlock block{};
    for (size_t k = 0; k < 8 && i + k < cipher.size(); ++k) block[k] = static_cast<unsigned char>(cipher[i + k]);
    plain += Bytes(OpenSsl(key, block, false));
  }
  // Without a zero byte find returns npos, and substr then keeps the whole text, just as
  // DESDecryptHex does.
  return plain.substr(0, plain.find('\0'));
}

}  // namespace

// FIPS 46-3 / SP 800-17 known answers: enciphered with K(1) first (DESEncryptHex's order) and
// deciphered through DESMakeSubKeys + DESCryptBlock, which fill and use the table K(16) first.
TEST(DESKnownAnswers, EncipherAndDecipherStandardVectors) {
  struct Case {
    std::uint64_t key, plain, cipher;
  };
  const Case cases[] = {
      {0x133457799BBCDFF1, 0x0123456789ABCDEF, 0x85E813540F0AB405},
      {0x0123456789ABCDEF, 0x4E6F772069732074, 0x3FA40E8A984D4815},
      {0x0101010101010101, 0x8000000000000000, 0x95F8A5E5DD31D900},
      {0x0101010101010101, 0x4000000000000000, 0xDD7F121CA5015619},
      {0x0101010101010101, 0x0000000000000001, 0x166B40B44ABA4BD6},
      {0x8001010101010101, 0x0000000000000000, 0x95A8D72813DAA94D},
      {0x4001010101010101, 0x0000000000000000, 0x0EEC1487DD8C26D5},
      {0x1046913489980131, 0x0000000000000000, 0x88D55E54F54C97B4},
      {0x7CA110454A1A6E57, 0x01A1D6D039776742, 0x690F5B0D9A26939B},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Hex(Bytes(BlockOf(c.key))));
    // DESReverseSubKeys is not called, so the table stays in deciphering order and DESCryptBlock
    // has to turn the cipher block back into the plain one.
    DESMakeSubKeys(BlockOf(c.key));
    EXPECT_EQ(DESCryptBlock(BlockOf(c.cipher)), BlockOf(c.plain));
    // Holds the vector itself against OpenSSL, which tells a mistyped constant from an error in
    // the unit.
    EXPECT_EQ(OpenSsl(BlockOf(c.key), BlockOf(c.plain), true), BlockOf(c.cipher));
  }
}

TEST(DESKnownAnswers, RandomKeysAndBlocksMatchOpenSsl) {
  // The fixed seed gives the same 500 pairs on every run, so a failure can be repeated. The key
  // bytes are used as drawn, whatever their parity.
  std::mt19937_64 random(20240611);
  for (int i = 0; i < 500; ++i) {
    const DESBlock key = BlockOf(random());
    const DESBlock block = BlockOf(random());
    DESMakeSubKeys(key);
    // Stops at the first mismatch and prints its key and block; an error in a table would
    // otherwise report hundreds of pairs.
    ASSERT_EQ(DESCryptBlock(block), OpenSsl(key, block, false)) << Hex(Bytes(key)) << " " << Hex(Bytes(block));
  }
}

TEST(DESKeyFromString, FoldsBytesFromPositionOneIntoByteOne) {
  struct Case {
    std::string text;
    DESBlock key;
  };
  // The last two rows check the wrap modulo 256. Sixteen bytes of 0xFF put two in each key byte,
  // 0x1FE, which leaves 0xFE. Seventeen of 0x80 put three in byte 1, 0x180, which leaves 0x80, and
  // two in each of the others, 0x100, which leaves 0.
  const Case cases[] = {
      {"", {0, 0, 0, 0, 0, 0, 0, 0}},
      {"5", {0, '5', 0, 0, 0, 0, 0, 0}},
      {"739", {0, '7', '3', '9', 0, 0, 0, 0}},
      {"3141592", {0, '3', '1', '4', '1', '5', '9', '2'}},
      {"12345678", {'8', '1', '2', '3', '4', '5', '6', '7'}},
      // The ninth character lands in byte 1 again, the sixteenth in byte 0.
      {"123456789", {'8', '1' + '9', '2', '3', '4', '5', '6', '7'}},
      {std::string(16, '\xFF'), {0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE}},
      {std::string(17, '\x80'), {0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
  };
  for (const Case& c : cases) EXPECT_EQ(DESKeyFromString(c.text), c.key) << Hex(c.text);
}

TEST(DESDecryptHex, ReadsChunksPadsBlocksAndCutsAtTheFirstZero) {
  const std::string key = "739";
  const std::string plain = "\xB0\xD9\xBB\xE1 acupoint, second block";  // 百会 in CP936, 3 blocks
  const std::string hex = OpenSslCipherHex(plain, key);
  std::string lower = hex;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string mixed = hex;
  for (size_t i = 0; i < mixed.size(); i += 3)
    mixed[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(mixed[i])));

  struct Case {
    const char* what;
    std::string hex;
    std::string key;
    std::string expected;
  };
  const Case cases[] = {
      {"upper case", hex, key, plain},
      {"lower case", lower, key, plain},
      {"mixed case", mixed, key, plain},
      {"empty text", "", key, ""},
      {"bad last chunk of odd length", hex + "G", key, ""},
      {"blank in the middle", hex.substr(0, 10) + " " + hex.substr(11), key, ""},
      {"sign first", "+" + hex.substr(1), key, ""},
      {"x in the last chunk", hex.substr(0, hex.size() - 1) + "x", key, ""},
      {"NUL character", hex.substr(0, 4) + std::string(1, '\0') + hex.substr(5), key, ""},
      {"0x prefix", "0x" + hex, key, ""},
      // Odd length: the last digit alone is a byte; "ABC" is the bytes AB 0C, then zero padding.
      {"odd length", "ABC", key, OpenSslPlain(std::string("\xAB\x0C", 2), key)},
      {"one digit", "7", key, OpenSslPlain("\x07", key)},
      // 11 cipher bytes: the second block is 3 bytes completed with zeros, all 8 of its output kept.
      {"short last block", hex.substr(0, 22), key, plain.substr(0, 8) + OpenSslPlain(FromHex(hex.substr(16, 6)), key)},
      {"zero byte ends the text", OpenSslCipherHex(std::string("abc\0defgh12345", 14), key), key, "abc"},
      {"first byte zero", OpenSslCipherHex(std::string("\0abcdefg", 8), key), key, ""},
      {"no zero byte: all blocks", OpenSslCipherHex("0123456789ABCDEF", key), key, "0123456789ABCDEF"},
      {"empty key is eight zero bytes", OpenSslCipherHex("herbal", ""), "", "herbal"},
      {"long key folds", OpenSslCipherHex("text", "123456789abcdefgh"), "123456789abcdefgh", "text"},
  };
  for (const Case& c : cases) EXPECT_EQ(DESDecryptHex(c.hex, c.key), c.expected) << c.what;
}

TEST(DESDecryptHex, KeyTextsDifferingOnlyInUnusedLowBitsAgree) {
  // '0' is 0x30 and '1' is 0x31, and a single character lands in key byte 1, whose lowest bit is
  // number 16, which kPC1 leaves out. '2' is 0x32 and changes bit 15, which kPC1 does select, so
  // its sub-keys differ.
  const std::string hex = OpenSslCipherHex("same text", "0");
  EXPECT_EQ(DESDecryptHex(hex, "0"), "same text");
  EXPECT_EQ(DESDecryptHex(hex, "1"), "same text");  // '0' and '1' differ in the lowest bit only
  EXPECT_NE(DESDecryptHex(hex, "2"), "same text");
}

TEST(DESDecryptHex, EachCallStartsAfreshWhateverCameBefore) {
  const std::string a = OpenSslCipherHex("first key text", "739");
  const std::string b = OpenSslCipherHex("other key text", "204816");
  EXPECT_EQ(DESDecryptHex(a, "739"), "first key text");
  // Fails on its first digit, but only after the sub-key table was filled for "204816". The calls
  // after it show that neither a rejected text nor a change of key carries over through the shared
  // table.
  EXPECT_EQ(DESDecryptHex("zz", "204816"), "");
  EXPECT_EQ(DESDecryptHex(b, "204816"), "other key text");
  EXPECT_EQ(DESDecryptHex(a, "739"), "first key text");
}

TEST(DESEncryptHex, MatchesOpenSslAndRoundTrips) {
  std::mt19937 random(7);
  // Lengths on both sides of a block boundary, besides the empty text.
  for (int length : {0, 1, 7, 8, 9, 16, 100}) {
    std::string plain;
    // Draws from 1 to 255: a zero byte in the text would make DESDecryptHex cut it short and break
    // the round trip below.
    for (int i = 0; i < length; ++i) plain += static_cast<char>(1 + random() % 255);
    for (const std::string key : {"", "5", "739", "3141592", "abcdefghijk"}) {
      const std::string hex = DESEncryptHex(plain, key);
      EXPECT_EQ(hex, OpenSslCipherHex(plain, key));
      // Sixteen digits for each started block: 9 bytes give (9 + 7) / 8 * 16 = 32, and 0 bytes
      // give 0.
      EXPECT_EQ(hex.size(), (plain.size() + 7) / 8 * 16);
      // DESEncryptHex leaves the table in enciphering order; this works directly afterwards
      // because DESDecryptHex fills it anew.
      EXPECT_EQ(DESDecryptHex(hex, key), plain);
    }
  }
}
