// Exact decimals: the type every amount and rate is computed in, its rounding and its one
// exact operation, amount * times / over rounded to a number of decimals. Nothing here is
// bounded: an operation too wide for 128-bit integers is done by GMP.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace kolvane {

// The amounts are computed on the 80-bit extended type.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 80-bit extended type");

using Extended = long double;

// GCC's 128-bit unsigned integer: wide enough for any product below 10^38, so the rounding
// of every ordinary conversion is decided on machine integers.
__extension__ typedef unsigned __int128 Wide;

// The most decimal digits every Wide holds: 10^38 < 2^128.
inline constexpr std::size_t kWideDigits = 38;
// A string of at most kWideDigits decimal digits as a Wide, and a Wide's digits back (none
// for 0).
Wide ToWide(const std::string& digits);
std::string WideDigits(Wide w);

// The one digit test of number texts: ASCII 0 to 9 only.
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An exact decimal value: (IsNegative() ? -1 : 1) * Digits() * 10^Exponent(). Every value has
// one form, which the type keeps: its digits have no leading or trailing zero (trailing zeros
// move into the exponent), and zero has no digits, exponent 0 and no sign.
class DecimalNumber {
 public:
  // Zero.
  DecimalNumber() = default;

  // (negative ? -1 : 1) * digits * 10^exponent, from any run of ASCII digits: leading zeros
  // are dropped and trailing ones move into the exponent (the one rule for trailing zeros).
  static DecimalNumber FromDigits(bool negative, std::string digits, int exponent);

  bool IsZero() const { return digits_.empty(); }
  bool IsNegative() const { return negative_; }
  // The digits, without leading or trailing zeros; empty for zero.
  const std::string& Digits() const { return digits_; }
  int Exponent() const { return exponent_; }
  // The count of digits before the decimal point: the value is 0.d1d2... * 10^IntegerDigits().
  long IntegerDigits() const { return static_cast<long>(digits_.size()) + exponent_; }

  bool operator==(const DecimalNumber&) const = default;

 private:
  bool negative_ = false;
  std::string digits_;
  int exponent_ = 0;
};

// coefficient * 10^-scale: the legal rates' decimal.
DecimalNumber DecimalOfScaled(std::int64_t coefficient, int scale);

// The decimal 1.
DecimalNumber DecimalOne();

// `value` rounded to nearest (ties to even) at 18 significant digits: the one reduction of an
// extended value to decimal digits. 6.55957L gives 655957 * 10^-5. Zero, infinities and NaN
// give zero.
DecimalNumber DecimalOf(Extended value);

// The extended value nearest to `number`; nullopt when it lies beyond the extended range.
std::optional<Extended> ToExtended(const DecimalNumber& number);

// `number` rounded half away from zero to a multiple of 10^-decimals (a first dropped digit of
// 5 to 9 carries 1 upward). A result of zero has no sign.
DecimalNumber RoundedToDecimals(const DecimalNumber& number, int decimals);

// `number` rounded half away from zero to a multiple of 10^unit.
DecimalNumber RoundedAtPower(const DecimalNumber& number, long unit);

// amount * times / over, rounded half away from zero to `decimals` decimals (0 to 18),
// computed exactly on integers of any length. nullopt only when `over` is zero or `decimals`
// is out of range.
std::optional<DecimalNumber> RoundedRatio(const DecimalNumber& amount, const DecimalNumber& times,
                                          const DecimalNumber& over, int decimals);

}  // namespace kolvane
