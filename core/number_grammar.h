// The grammar of number texts, the lowest of the number-text units: the separators, and
// ReadNumber, which reads a text by ParseNumber's rules into its exact decimal value.
// amount_text.h adds grouping to it, decimal_text.h and number_text.h write and parse by it.
//
// Texts are UTF-8; a separator is one Unicode character. The separators are owned by the
// program (read once from the user's locale) and passed to every routine.
#pragma once

#include <optional>
#include <string_view>

#include "core/decimal.h"
#include "core/utf8.h"

namespace kolvane {

struct Separators {
  char32_t decimal = U'.';
  // U'\0' means the locale has no grouping symbol: nothing is grouped.
  char32_t thousands = U',';

  bool operator==(const Separators&) const = default;
};

// The one space test of grouping: the characters a locale that groups with a space may use
// (U+0020, U+00A0, U+202F), any of which an amount may hold where the locale has one.
constexpr bool IsSpaceLike(char32_t c) { return c == U' ' || c == U'\u00A0' || c == U'\u202F'; }

// Reads a number text by the rules of ParseNumber into its exact decimal value, without
// rounding: blanks, an optional sign, digits, optionally the decimal separator and digits,
// optionally E/e with an optional sign and digits, blanks. Returns nullopt where ParseNumber
// would reject the text's form (the range of the extended type is not checked here).
std::optional<DecimalNumber> ReadNumber(std::string_view text, const Separators& seps);

}  // namespace kolvane
