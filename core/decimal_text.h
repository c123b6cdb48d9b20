// Exact decimals written as the window writes numbers: FormatNumber's and NumberToText's
// rules on a decimal value, with no binary rounding on the way, so that every digit of an
// exact result is shown. number_text.h gives the same on the extended type through these.
#pragma once

#include <string>
#include <string_view>

#include "core/number_grammar.h"

namespace kolvane {

// The one rule of the switch to the general format: from 10^18 on (more than 18 integer
// digits), a number is written by NumberToText, not in full.
bool NeedsGeneralFormat(const DecimalNumber& number);

// FormatNumber's rule on an exact decimal: rounded to the pattern's decimals, then written in
// full by WriteAmount ("-" unless zero, every integer digit, grouped where the pattern has a
// ",", exactly the pattern's decimals), or by NumberToText when it has more than 18 integer
// digits.
std::string FormatNumber(std::string_view pattern, const DecimalNumber& number,
                         const Separators& seps);

// NumberToText's general format on an exact decimal: 15 significant digits, rounded half away
// from zero, in fixed form for exponents -3 to 15 ("19,6", "0,0001") and else with an
// exponent ("1E15", "1,23E-5"); zero gives "0".
std::string NumberToText(const DecimalNumber& number, const Separators& seps);

}  // namespace kolvane
