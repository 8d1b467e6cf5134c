// The encipher side of Unit_DESCrypt, for the build-time database writer only (library
// des_encrypt); the programs never encipher and do not link it.
#pragma once

#include <string>

// The hex cipher text of `plainBytes` under the key folded from `keyText` as DESKeyFromString
// folds it: zero-padded to whole 8-byte blocks (an empty text stays empty), upper-case hex
// digits. DESDecryptHex(DESEncryptHex(p, k), k) == p for any p without zero bytes.
std::string DESEncryptHex(const std::string& plainBytes, const std::string& keyText);
