/*
 * Reads a bare year: blanks trimmed, then up to six digits accumulated.
 */
#include "core/year_text.h"

#include "core/ascii_text.h"
#include "core/decimal.h"

namespace kolvane {

std::optional<int> ReadYear(std::string_view text) {
  constexpr std::size_t kMostDigits = 6;
  text = TrimBlanks(text);
  if (text.empty() || text.size() > kMostDigits) return std::nullopt;
  int year = 0;
  for (const char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    // Six digits reach at most 999999, so the sum cannot overflow an int.
    year = year * 10 + (c - '0');
  }
  return year;
}

}  // namespace kolvane
