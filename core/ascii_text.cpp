/*
 * Compares text with only 'a' to 'z' folded to upper case, so other bytes must match, and trims
 * blanks by returning a subview of the caller's text.
 */
#include "core/ascii_text.h"

namespace kolvane {
namespace {

constexpr char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr std::string_view kBlanks = " \t\r\n\v\f";

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  }
  return true;
}

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  // An empty or all-blank text gives an empty view; otherwise find_last_not_of is sure to find a
  // byte at or after `first`.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

}  // namespace kolvane
