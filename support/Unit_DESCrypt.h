// Unit Unit_DESCrypt: deciphers the hex cipher text of the programs' enciphered fields: single
// DES (FIPS 46-3), block by block (ECB), keyed by a folded key text. All texts are byte strings;
// callers convert to and from the ANSI code page.
//
// The working state (key register, sub-key table, block register) is one module-level instance
// shared by every caller: not re-entrant, call from one thread at a time.
#pragma once

#include <array>
#include <string>

using DESBlock = std::array<unsigned char, 8>;

// The plain bytes of `hexText` (two hex digits a byte, either case; an odd last digit is a byte of
// its own) deciphered under the key folded from `keyText`, cut before the first zero byte. A short
// last block is completed with zero bytes. "" for an empty or invalid hex text; never fails.
std::string DESDecryptHex(const std::string& hexText, const std::string& keyText);

// The 8-byte key: each byte of `keyText` at 1-based position i is added, modulo 256, to key byte
// (i mod 8), starting from eight zero bytes.
DESBlock DESKeyFromString(const std::string& keyText);

// Fills the key register from `key` (PC-1) and the sub-key table in deciphering order: slot 1
// holds K16, slot 16 holds K1.
void DESMakeSubKeys(const DESBlock& key);

// One block through the sixteen rounds with the sub-keys that stand in the table, slot 1 first.
DESBlock DESCryptBlock(const DESBlock& input);
