/*
 * Converts the settings file's integers to and from text. Parsing skips leading spaces, then reads
 * either a hex bit pattern or a signed decimal checked against the 32-bit range. Any other
 * character, including a trailing blank, gives the default.
 */
#include "settings/integer_text.h"

#include <cstdint>
#include <limits>
#include <string>

#include "core/decimal.h"

namespace kolvane {

std::string IntToText(std::int32_t value) { return std::to_string(value); }

std::int32_t TextToIntDef(std::string_view text, std::int32_t default_value) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string_view rest = text.substr(i);

  auto hex_value = [](char c) -> int {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };

  std::string_view hex;
  if (rest.starts_with("0x") || rest.starts_with("0X")) {
    hex = rest.substr(2);
  } else if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
    hex = rest.substr(1);
  } else {
    bool negative = false;
    if (rest.starts_with('-') || rest.starts_with('+')) {
      negative = rest[0] == '-';
      rest.remove_prefix(1);
    }
    if (rest.empty()) return default_value;
    // Wide enough for the magnitude of the minimum, which has no positive counterpart.
    std::int64_t magnitude = 0;
    for (const char c : rest) {
      if (!IsDigit(c)) return default_value;
      magnitude = magnitude * 10 + (c - '0');
      // The loop stops once the magnitude passes 2147483648, the minimum's magnitude, so the
      // 64-bit sum cannot overflow however many digits follow.
      if (magnitude > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) {
        return default_value;
      }
    }
    const std::int64_t result = negative ? -magnitude : magnitude;
    // Only the positive side can still be out of range here: "2147483648" passes the loop but is
    // refused, while "-2147483648" gives the minimum.
    if (result > std::numeric_limits<std::int32_t>::max()) return default_value;
    return static_cast<std::int32_t>(result);
  }

  if (hex.empty() || hex.size() > 8) return default_value;
  std::uint32_t pattern = 0;
  for (const char c : hex) {
    const int v = hex_value(c);
    if (v < 0) return default_value;
    pattern = pattern << 4 | static_cast<std::uint32_t>(v);
  }
  // Eight digits fill all 32 bits, so "$FFFFFFFF" becomes the pattern 0xFFFFFFFF and reads as -1.
  return static_cast<std::int32_t>(pattern);
}

}  // namespace kolvane
