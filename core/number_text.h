// Number text: the rules by which amounts are read from and written into text.
//
// Texts are UTF-8; a separator is one Unicode character. The separators are owned by the
// program (read once from the user's locale) and passed to every routine here.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/decimal.h"
#include "core/utf8.h"

namespace kolvane {

struct Separators {
  char32_t decimal = U'.';
  // U'\0' means the locale has no grouping symbol: nothing is grouped.
  char32_t thousands = U',';
};

// Raised when a text is not a number; the message is French and quotes the whole text.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a number text by the rules of ParseNumber into its exact decimal value, without
// rounding. Returns nullopt where ParseNumber would reject the text's form (the range of
// the extended type is not checked here).
std::optional<DecimalNumber> ReadNumber(std::string_view text, const Separators& seps);

// Text to value. Accepts: blanks, an optional sign, digits, optionally the decimal
// separator and digits, optionally E/e with an optional sign and digits, blanks. Raises
// EConvertError("'<text>' n'est pas une valeur en virgule flottante correcte") otherwise,
// and for a value beyond the extended range.
Extended ParseNumber(std::string_view text, const Separators& seps);

// The message EConvertError carries for `text`.
std::string ConvertErrorMessage(std::string_view text);

// Value to text by one of the patterns "###,##0.00", "###,##0.0000", "0.0000", "0.00":
// a "," switches grouping on, the count of "0" after "." is the number of decimals.
// Values of 10^18 or more (after rounding) are written by NumberToText instead.
std::string FormatNumber(std::string_view pattern, Extended value, const Separators& seps);

// Value to text in general format, 15 significant digits ("19,6", "1E15", "1E-5").
std::string NumberToText(Extended value, const Separators& seps);

}  // namespace kolvane
