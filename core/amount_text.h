// Amounts read and written whole: exact decimals in the locale's form, grouped or not, every
// digit kept. ReadAmount adds grouping to ReadNumber's grammar; WriteAmount writes what the
// engine computes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/number_grammar.h"

namespace kolvane {

// The exact value of an amount text: ReadNumber's grammar (blanks, sign, digits, decimal
// separator, exponent), plus thousands separators between groups of three integer digits, so
// that a grouped result reads back. Where the locale groups with a space-like character
// (U+202F, U+00A0 or " "), any of the three is taken. A separator anywhere else, or a group
// of other than three digits ("1,5" with "," as thousands separator), makes the text
// unreadable rather than misread. nullopt when the text is not a number.
std::optional<DecimalNumber> ReadAmount(std::string_view text, const Separators& seps);

// `number`, which has at most `decimals` decimals, written as "###,##0.00" writes it with
// `decimals` zeros after the point: "-" unless it is zero, the integer digits grouped by
// three with the thousands separator (none when it is U'\0'), the decimal separator and
// exactly `decimals` decimals (no separator when `decimals` is 0). Exact on every length.
std::string WriteAmount(const DecimalNumber& number, int decimals, const Separators& seps);

}  // namespace kolvane
