// Well-formed UTF-8, for the targets whose output must be.
#pragma once

#include <cstddef>
#include <string_view>

namespace kolvane::fuzz {

// The length of the well-formed UTF-8 sequence at `i` (a lead byte and its continuation
// bytes), or 0 when there is none.
inline std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
  const unsigned char lead = static_cast<unsigned char>(text[i]);
  const std::size_t length = lead < 0x80   ? 1
                             : lead < 0xC2 ? 0
                             : lead < 0xE0 ? 2
                             : lead < 0xF0 ? 3
                             : lead < 0xF5 ? 4
                                           : 0;
  if (length == 0 || i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
  }
  return length;
}

inline bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0, length; i < text.size(); i += length) {
    length = Utf8SequenceLength(text, i);
    if (length == 0) return false;
  }
  return true;
}

}  // namespace kolvane::fuzz
