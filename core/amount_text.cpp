#include "core/amount_text.h"

#include <vector>

namespace kolvane {
namespace {

// The thousands separators a text may hold under `seps`, UTF-8 encoded.
std::vector<std::string> GroupSeparators(const Separators& seps) {
  if (IsSpaceLike(seps.thousands)) return {Utf8(U'\u202F'), Utf8(U'\u00A0'), " "};
  return {Utf8(seps.thousands)};
}

// The length of the thousands separator that starts text[at], 0 when none does.
std::size_t GroupSeparatorAt(std::string_view text, std::size_t at,
                             const std::vector<std::string>& groups) {
  for (const std::string& s : groups) {
    if (text.substr(at).starts_with(s)) return s.size();
  }
  return 0;
}

// The text without its thousands separators, or nullopt when they are misplaced. Only a
// separator between two digits of the integer part counts; any other is left for the
// number rules to reject.
std::optional<std::string> WithoutGrouping(std::string_view text, const Separators& seps) {
  const std::vector<std::string> groups = GroupSeparators(seps);
  std::string out;
  out.reserve(text.size());
  bool in_integer = true;  // still in the first run of digits (and groups)
  bool grouped = false;
  int run = 0;  // digits since the start of the integer part or the last separator
  for (std::size_t i = 0; i < text.size();) {
    if (in_integer && run > 0) {
      std::size_t len = GroupSeparatorAt(text, i, groups);
      if (len > 0 && i + len < text.size() && IsDigit(text[i + len])) {
        if (grouped ? run != 3 : run > 3) return std::nullopt;
        grouped = true;
        run = 0;
        i += len;
        continue;
      }
    }
    char c = text[i];
    if (IsDigit(c)) {
      if (in_integer) ++run;
    } else if (in_integer && (run > 0 || (c != ' ' && c != '+' && c != '-'))) {
      // The integer part ends at its first other character; before its digits only blanks
      // and the sign may come, and a fraction with no integer digits has no groups.
      if (grouped && run != 3) return std::nullopt;
      in_integer = false;
    }
    out += c;
    ++i;
  }
  if (in_integer && grouped && run != 3) return std::nullopt;
  return out;
}

}  // namespace

std::optional<DecimalNumber> ReadAmount(std::string_view text, const Separators& seps) {
  if (seps.thousands == U'\0') return ReadNumber(text, seps);
  std::optional<std::string> plain = WithoutGrouping(text, seps);
  if (!plain) return std::nullopt;
  return ReadNumber(*plain, seps);
}

std::string WriteAmount(const DecimalNumber& number, int decimals, const Separators& seps) {
  const std::string& digits = number.Digits();
  const int n = static_cast<int>(digits.size());
  const int point = n + number.Exponent();  // digits before the decimal point
  std::string integer, fraction;
  if (point >= n) {
    integer = digits + std::string(point - n, '0');
  } else if (point > 0) {
    integer = digits.substr(0, point);
    fraction = digits.substr(point);
  } else {
    fraction = std::string(-point, '0') + digits;
  }
  if (integer.empty()) integer = "0";
  fraction.resize(decimals, '0');

  std::string out;
  out.reserve(integer.size() * 2 + fraction.size() + 4);
  if (number.IsNegative()) out += '-';
  const std::string group = seps.thousands == U'\0' ? std::string() : Utf8(seps.thousands);
  for (std::size_t i = 0; i < integer.size(); ++i) {
    if (i > 0 && (integer.size() - i) % 3 == 0) out += group;
    out += integer[i];
  }
  if (decimals > 0) {
    out += Utf8(seps.decimal);
    out += fraction;
  }
  return out;
}

}  // namespace kolvane
