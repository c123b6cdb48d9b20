#include "core/decimal_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/amount_text.h"

namespace kolvane {
namespace {

// FormatNumber writes up to this many integer digits in full; DecimalOf keeps as many
// significant digits.
constexpr int kFullDigits = 18;
// NumberToText's significant digits.
constexpr int kGeneralDigits = 15;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void DropTrailingZeros(DecimalNumber& number) {
  const auto last = number.digits.find_last_not_of('0');
  const std::size_t kept = last == std::string::npos ? 0 : last + 1;
  number.exponent += static_cast<int>(number.digits.size() - kept);
  number.digits.resize(kept);
  if (number.digits.empty()) number = DecimalNumber{};
}

// The count of digits before the decimal point: 0.d1d2... * 10^IntegerDigits.
long IntegerDigits(const DecimalNumber& number) {
  return static_cast<long>(number.digits.size()) + number.exponent;
}

// `number` rounded half away from zero to a multiple of 10^unit.
DecimalNumber RoundedAt(DecimalNumber number, long unit) {
  if (number.IsZero() || number.exponent >= unit) return number;
  const long dropped = unit - number.exponent;
  const long size = static_cast<long>(number.digits.size());
  if (dropped > size) return DecimalNumber{};  // below a tenth of the unit
  const std::size_t keep = static_cast<std::size_t>(size - dropped);
  const bool carry = number.digits[keep] >= '5';
  number.digits.resize(keep);
  number.exponent = static_cast<int>(unit);
  if (carry) {
    std::size_t i = keep;
    while (i > 0 && number.digits[i - 1] == '9') number.digits[--i] = '0';
    if (i > 0) {
      ++number.digits[i - 1];
    } else {
      number.digits.insert(number.digits.begin(), '1');
    }
  }
  DropTrailingZeros(number);
  return number;
}

}  // namespace

DecimalNumber DecimalOf(Extended value) {
  DecimalNumber number;
  if (value == 0 || !std::isfinite(value)) return number;
  char buf[64];
  // glibc converts exactly and rounds to nearest. The radix character follows LC_NUMERIC,
  // which the GUI toolkit sets from the user's locale and which may take several bytes, so
  // the digits are picked out one by one.
  std::snprintf(buf, sizeof buf, "%.*Le", kFullDigits - 1, std::fabs(value));
  const char* p = buf;
  for (; *p != '\0' && *p != 'e'; ++p) {
    if (IsDigit(*p)) number.digits += *p;
  }
  const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
  number.negative = value < 0;
  number.exponent = exponent - (kFullDigits - 1);
  DropTrailingZeros(number);
  return number;
}

DecimalNumber RoundedToDecimals(const DecimalNumber& number, int decimals) {
  return RoundedAt(number, -static_cast<long>(decimals));
}

std::string FormatDecimal(std::string_view pattern, const DecimalNumber& number,
                          const Separators& seps) {
  const bool grouping = pattern.find(',') != std::string_view::npos;
  int decimals = 0;
  if (const auto dot = pattern.find('.'); dot != std::string_view::npos) {
    for (const char c : pattern.substr(dot + 1)) decimals += c == '0';
  }
  const DecimalNumber rounded = RoundedToDecimals(number, decimals);
  if (!rounded.IsZero() && IntegerDigits(rounded) > kFullDigits) {
    return DecimalToText(number, seps);
  }
  return FormatAmount(rounded, decimals, grouping ? seps : Separators{seps.decimal, U'\0'});
}

std::string DecimalToText(const DecimalNumber& number, const Separators& seps) {
  const DecimalNumber r = RoundedAt(number, IntegerDigits(number) - kGeneralDigits);
  if (r.IsZero()) return "0";

  const std::string& digits = r.digits;
  const long count = static_cast<long>(digits.size());
  const long x = IntegerDigits(r);
  std::string out = r.negative ? "-" : "";
  if (x >= -3 && x <= kGeneralDigits) {
    if (x <= 0) {
      out += '0';
    } else {
      out.append(digits, 0, static_cast<std::size_t>(std::min(x, count)));
      if (x > count) out.append(static_cast<std::size_t>(x - count), '0');
    }
    if (count > x) {
      out += Utf8(seps.decimal);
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
    out += std::to_string(x - 1);
  }
  return out;
}

}  // namespace kolvane
