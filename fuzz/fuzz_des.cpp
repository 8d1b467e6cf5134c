// DESDecryptHex on any hex text and key text. Input: one byte n (key length, n mod 16), n bytes
// of key text, the rest is the hex text.
// Properties: the result holds no zero byte and no more than 8 bytes a started block; letter case
// of the digits does not matter; the cipher text of the result under the same key deciphers
// back to the result.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

#include "DESEncrypt.h"
#include "FuzzCheck.h"
#include "Unit_DESCrypt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t keyLength = std::min<size_t>(data[0] % 16, size - 1);
  const std::string key(reinterpret_cast<const char*>(data + 1), keyLength);
  const std::string hex(reinterpret_cast<const char*>(data + 1 + keyLength), size - 1 - keyLength);

  const std::string plain = DESDecryptHex(hex, key);
  const size_t cipherBytes = (hex.size() + 1) / 2;
  FUZZ_CHECK(plain.size() <= (cipherBytes + 7) / 8 * 8);
  FUZZ_CHECK(plain.find('\0') == std::string::npos);

  std::string upper = hex, lower = hex;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  FUZZ_CHECK(DESDecryptHex(upper, key) == plain);
  FUZZ_CHECK(DESDecryptHex(lower, key) == plain);

  if (!plain.empty()) FUZZ_CHECK(DESDecryptHex(DESEncryptHex(plain, key), key) == plain);
  return 0;
}
