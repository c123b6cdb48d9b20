#include "core/exact_rounding.h"

#include <algorithm>
#include <string>

namespace kolvane {
namespace {

// GCC's 128-bit integer: wide enough for a 19-digit amount times a 19-digit rate, so the
// rounding of every ordinary conversion is decided on exact integers.
__extension__ typedef unsigned __int128 Wide;

constexpr std::size_t kMaxDigits = 19;
constexpr Wide kWideMax = ~Wide{0};

Wide ToWide(const std::string& digits) {
  Wide w = 0;
  for (char c : digits) w = w * 10 + static_cast<unsigned>(c - '0');
  return w;
}

// Multiplies by 10^n; false on overflow.
bool ScaleUp(Wide& w, int n) {
  for (; n > 0; --n) {
    if (w > kWideMax / 10) return false;
    w *= 10;
  }
  return true;
}

std::string WideDigits(Wide w) {
  std::string s;
  for (; w != 0; w /= 10) s += static_cast<char>('0' + static_cast<unsigned>(w % 10));
  std::reverse(s.begin(), s.end());
  return s;
}

DecimalNumber Canonical(bool negative, std::string digits, int exponent) {
  DecimalNumber d;
  while (!digits.empty() && digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  if (digits.empty()) return d;
  d.negative = negative;
  d.digits = std::move(digits);
  d.exponent = exponent;
  return d;
}

}  // namespace

std::optional<DecimalNumber> RoundedRatio(const DecimalNumber& amount, const DecimalNumber& times,
                                          const DecimalNumber& over, int decimals) {
  if (over.IsZero() || decimals < 0 || decimals > 18) return std::nullopt;
  if (amount.IsZero() || times.IsZero()) return DecimalNumber{};
  if (amount.digits.size() > kMaxDigits || times.digits.size() > kMaxDigits ||
      over.digits.size() > kMaxDigits) {
    return std::nullopt;
  }
  const bool negative = (amount.negative != times.negative) != over.negative;

  // value * 10^decimals = num * 10^shift / den, with num and den whole numbers.
  Wide num = ToWide(amount.digits) * ToWide(times.digits);
  Wide den = ToWide(over.digits);
  const long shift = static_cast<long>(amount.exponent) + times.exponent - over.exponent + decimals;
  if (shift > 0) {
    if (shift > 40 || !ScaleUp(num, static_cast<int>(shift))) return std::nullopt;
  } else if (shift < 0) {
    // A denominator past 128 bits is more than twice num: the result rounds to zero.
    if (-shift > 40 || !ScaleUp(den, static_cast<int>(-shift))) return DecimalNumber{};
  }
  Wide quotient = num / den;
  const Wide remainder = num % den;
  if (remainder >= den - remainder) ++quotient;  // half away from zero
  return Canonical(negative, WideDigits(quotient), -decimals);
}

DecimalNumber DecimalOne() { return DecimalNumber{false, std::string(1, '1'), 0}; }

}  // namespace kolvane
