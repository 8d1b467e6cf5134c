/*
 * Splits the plain bytes into 8-byte blocks, enciphers each by itself through the shared sub-key
 * table and writes the result as hex.
 */
#include "DESEncrypt.h"

#include "DESState.h"
#include "Unit_DESCrypt.h"

std::string DESEncryptHex(const std::string& plainBytes, const std::string& keyText) {
  static const char kDigits[] = "0123456789ABCDEF";
  DESMakeSubKeys(DESKeyFromString(keyText));
  // Has to follow DESMakeSubKeys, which leaves the table in deciphering order.
  DESReverseSubKeys();
  std::string hex;
  for (size_t start = 0; start < plainBytes.size(); start += 8) {
    DESBlock block{};
    for (size_t k = 0; k < 8 && start + k < plainBytes.size(); ++k)
      block[k] = static_cast<unsigned char>(plainBytes[start + k]);
    for (unsigned char byte : DESCryptBlock(block)) {
      hex += kDigits[byte >> 4];
      hex += kDigits[byte & 0x0F];
    }
  }
  return hex;
}
