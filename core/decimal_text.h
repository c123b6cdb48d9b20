// Exact decimals written as text: the rules of FormatNumber and NumberToText applied to a
// decimal value, with no binary rounding on the way, so that every digit of an exact result
// is shown.
#pragma once

#include <string>
#include <string_view>

#include "core/number_text.h"

namespace kolvane {

// `value` rounded to nearest (ties to even) at 18 significant digits, trailing zeros
// dropped: the one reduction of an extended value to decimal digits. 6.55957L gives
// 655957 * 10^-5. Zero, infinities and NaN give zero.
DecimalNumber DecimalOf(Extended value);

// `number` rounded half away from zero to a multiple of 10^-decimals (a first dropped digit of
// 5 to 9 carries 1 upward), trailing zeros dropped. A result of zero has no sign.
DecimalNumber RoundedToDecimals(const DecimalNumber& number, int decimals);

// FormatNumber's rule on an exact decimal: rounded to the pattern's decimals, then written in
// full ("-" unless zero, every integer digit, grouped where the pattern has a ",", exactly
// the pattern's decimals), or by DecimalToText when it has more than 18 integer digits.
std::string FormatDecimal(std::string_view pattern, const DecimalNumber& number,
                          const Separators& seps);

// NumberToText's general format on an exact decimal: 15 significant digits, rounded half away
// from zero, in fixed form for exponents -3 to 15 ("19,6", "0,0001") and else with an
// exponent ("1E15", "1,23E-5"); zero gives "0".
std::string DecimalToText(const DecimalNumber& number, const Separators& seps);

}  // namespace kolvane
