// Inside Unit_DESCrypt, for its encipher side (DESEncrypt.cpp) only.
#pragma once

// Turns the sub-key table that DESMakeSubKeys filled into enciphering order (slot 1 holds K1).
void DESReverseSubKeys();
