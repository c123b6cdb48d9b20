/*
 * Writes exact decimals in two ways. FormatNumber takes a decimal count and grouping from a
 * pattern, rounds, and writes the value in full. NumberToText rounds to 15 significant digits and
 * picks fixed or exponent form.
 */
#include "core/decimal_text.h"

#include <algorithm>

#include "core/amount_text.h"

namespace kolvane {
namespace {

// FormatNumber writes up to this many integer digits in full.
constexpr int kFullDigits = 18;
// NumberToText's significant digits.
constexpr int kGeneralDigits = 15;

}  // namespace

bool NeedsGeneralFormat(const DecimalNumber& number) {
  return number.IntegerDigits() > kFullDigits;
}

std::string FormatNumber(std::string_view pattern, const DecimalNumber& number,
                         const Separators& seps) {
  // Any ',' turns grouping on, and decimals counts the '0's after '.', so "#,##0.00" gives 2.
  const bool grouping = pattern.find(',') != std::string_view::npos;
  int decimals = 0;
  if (const auto dot = pattern.find('.'); dot != std::string_view::npos) {
    for (const char c : pattern.substr(dot + 1)) decimals += c == '0';
  }
  const DecimalNumber rounded = RoundedToDecimals(number, decimals);
  if (NeedsGeneralFormat(rounded)) {
    // The unrounded number is passed, so it is rounded once, at 15 significant digits.
    return NumberToText(number, seps);
  }
  return WriteAmount(rounded, decimals, grouping ? seps : Separators{seps.decimal, U'\0'});
}

std::string NumberToText(const DecimalNumber& number, const Separators& seps) {
  // The unit lies 15 digits below the leading one: 123.456 has 3 integer digits, which puts the
  // unit at 10^-12.
  const DecimalNumber r = RoundedAtPower(number, number.IntegerDigits() - kGeneralDigits);
  if (r.IsZero()) return "0";

  const std::string& digits = r.Digits();
  const long count = static_cast<long>(digits.size());
  const long x = r.IntegerDigits();
  std::string out = r.IsNegative() ? "-" : "";
  // 0.0001 has x = -3 and stays fixed as "0,0001"; x = 16 switches to exponent form.
  if (x >= -3 && x <= kGeneralDigits) {
    if (x <= 0) {
      out += '0';
    } else {
      out.append(digits, 0, static_cast<std::size_t>(std::min(x, count)));
      if (x > count) out.append(static_cast<std::size_t>(x - count), '0');
    }
    if (count > x) {
      out += Utf8(seps.decimal);
      // With x = -2 and digits "5", this writes "0," then "00" then "5", which gives 0,005.
      if (x < 0) out.append(static_cast<std::size_t>(-x), '0');
      out.append(digits, static_cast<std::size_t>(x > 0 ? x : 0));
    }
  } else {
    out += digits[0];
    if (count > 1) {
      out += Utf8(seps.decimal);
      out.append(digits, 1);
    }
    out += 'E';
    // 1.23E-5 has digits "123" and x = -4, so the exponent written is x - 1.
    out += std::to_string(x - 1);
  }
  return out;
}

}  // namespace kolvane
