// Exact decimals: the type every amount and rate is computed in, its rounding and its one
// exact operation, amount * times / over rounded to a number of decimals. Nothing here is
// bounded: an operation too wide for 128-bit integers is done by GMP.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace kolvane {

// The amounts are computed on the 80-bit extended type.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 80-bit extended type");

using Extended = long double;

// The one digit test of number texts: ASCII 0 to 9 only.
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The exact decimal value of a number text: value = (negative ? -1 : 1) * digits * 10^exponent.
// `digits` holds decimal digits without leading zeros; it is empty for zero.
struct DecimalNumber {
  bool negative = false;
  std::string digits;
  int exponent = 0;

  bool IsZero() const { return digits.empty(); }
};

// The one rule for trailing zeros: they move into the exponent, so that every value has one
// form (and zero has no sign).
void DropTrailingZeros(DecimalNumber& number);

// coefficient * 10^-scale, in its one form: the legal rates' decimal.
DecimalNumber DecimalOfScaled(std::int64_t coefficient, int scale);

// The decimal 1.
DecimalNumber DecimalOne();

// `value` rounded to nearest (ties to even) at 18 significant digits, trailing zeros
// dropped: the one reduction of an extended value to decimal digits. 6.55957L gives
// 655957 * 10^-5. Zero, infinities and NaN give zero.
DecimalNumber DecimalOf(Extended value);

// The extended value nearest to `number`; nullopt when it lies beyond the extended range.
std::optional<Extended> ToExtended(const DecimalNumber& number);

// `number` rounded half away from zero to a multiple of 10^-decimals (a first dropped digit of
// 5 to 9 carries 1 upward), trailing zeros dropped. A result of zero has no sign.
DecimalNumber RoundedToDecimals(const DecimalNumber& number, int decimals);

// `number` rounded half away from zero to a multiple of 10^unit.
DecimalNumber RoundedAtPower(const DecimalNumber& number, long unit);

// amount * times / over, rounded half away from zero to `decimals` decimals (0 to 18),
// computed exactly on integers of any length. nullopt only when `over` is zero or `decimals`
// is out of range.
std::optional<DecimalNumber> RoundedRatio(const DecimalNumber& amount, const DecimalNumber& times,
                                          const DecimalNumber& over, int decimals);

}  // namespace kolvane
