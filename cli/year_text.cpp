#include "cli/year_text.h"

#include "core/ascii_text.h"
#include "core/decimal.h"

namespace kolvane {
namespace {

bool IsDateSeparator(char c) { return c == '-' || c == '/' || c == '.'; }

// The four characters of `text` from `at` as a year; nullopt unless all four are digits.
std::optional<int> FourDigits(std::string_view text, std::size_t at) {
  if (text.size() < at + 4) return std::nullopt;
  const char* const p = text.data() + at;
  if (!IsDigit(p[0]) || !IsDigit(p[1]) || !IsDigit(p[2]) || !IsDigit(p[3])) return std::nullopt;
  return (p[0] - '0') * 1000 + (p[1] - '0') * 100 + (p[2] - '0') * 10 + (p[3] - '0');
}

// Whether `c` may be a blank: every blank is a byte up to the space.
bool MayBeBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

std::optional<int> YearOfField(std::string_view text) {
  // A text with no blank byte at either end has nothing to trim.
  if (text.empty() || MayBeBlank(text.front()) || MayBeBlank(text.back())) text = TrimBlanks(text);
  if (text.size() == 4) return FourDigits(text, 0);
  if (text.size() < 6) return std::nullopt;
  // The separator stands between digits on both sides: "1985-03", "03/1985".
  if (IsDateSeparator(text[4]) && IsDigit(text[5])) {
    if (std::optional<int> year = FourDigits(text, 0)) return year;
  }
  const std::size_t end = text.size() - 4;
  if (IsDateSeparator(text[end - 1]) && IsDigit(text[end - 2])) return FourDigits(text, end);
  return std::nullopt;
}

}  // namespace kolvane
