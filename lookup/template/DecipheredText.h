// Deciphering of the hex cipher fields, in the five programs that store some record text
// enciphered (Varnel, Osmyra, Trevask, Mirrask, Tolvery): library lookup_decipher, which alone
// brings DESDecryptHex into a program. It also defines TLookupForm::DecipheredField and
// TLookupForm::HeadedText, so only a program that links it can call those.
#pragma once

#include "System.h"

// The hex cipher text `cipherText` deciphered with `keyText`: both go to the ANSI code page,
// through DESDecryptHex, and the plain bytes come back from it. "" for an invalid cipher text.
String DecipherText(const String& cipherText, const String& keyText);
