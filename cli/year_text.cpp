#include "cli/year_text.h"

#include "core/ascii_text.h"
#include "core/decimal.h"
#include "core/year_text.h"

namespace kolvane {
namespace {

bool IsDateSeparator(char c) { return c == '-' || c == '/' || c == '.'; }

// The four characters of `text` from `at` as a year; nullopt unless all four are digits.
std::optional<int> FourDigits(std::string_view text, std::size_t at) {
  const std::string_view part = text.substr(at, 4);
  if (part.size() != 4 || TrimBlanks(part).size() != 4) return std::nullopt;
  return ReadYear(part);
}

}  // namespace

std::optional<int> YearOfField(std::string_view text) {
  text = TrimBlanks(text);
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
