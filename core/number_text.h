// Number text on the extended type: ParseNumber, FormatNumber and NumberToText, the rules by
// which the window's numbers are read from and written into text. Their exact forms on
// decimals are in number_grammar.h (ReadNumber) and decimal_text.h.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/number_grammar.h"

namespace kolvane {

// Raised when a text is not a number; the message is French and quotes the whole text.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Text to value: ReadNumber's grammar, rounded to the nearest extended value. Raises
// EConvertError("'<text>' n'est pas une valeur en virgule flottante correcte") for a text
// ReadNumber refuses and for a value beyond the extended range.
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
