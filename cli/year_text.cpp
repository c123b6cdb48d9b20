#include "cli/year_text.h"

#include "core/decimal.h"

namespace kolvane {
namespace {

bool IsDateSeparator(char c) { return c == '-' || c == '/' || c == '.'; }

// The four characters of `text` from `at` as a number; nullopt unless they are digits.
std::optional<int> FourDigits(std::string_view text, std::size_t at) {
  if (at + 4 > text.size()) return std::nullopt;
  int year = 0;
  for (std::size_t i = at; i < at + 4; ++i) {
    if (!IsDigit(text[i])) return std::nullopt;
    year = year * 10 + (text[i] - '0');
  }
  return year;
}

}  // namespace

std::optional<int> YearOfField(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(' ') + 1 - first);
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
