// Jet 4.0 text as UTF-8. Used by the reading child for text and memo values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace jet {

// Jet 4 text as UTF-8: UTF-16LE, or the compressed form (FF FE, then 1-byte characters, a 0 byte
// switching between 1- and 2-byte characters). A lone surrogate becomes U+FFFD.
std::string DecodeText(const uint8_t* bytes, size_t size);

}  // namespace jet
