// The texts of the calculator edit: how its value is written, and how a text given to it
// is read.
#pragma once

#include <string>
#include <string_view>

#include "core/number_text.h"

namespace kolvane {

// The edit's text for `value`: at most two decimals, reduced as FormatNumber reduces them
// (half away from zero), then without trailing zeros or a bare decimal separator: 5 gives
// "5", 5.5 "5,5", 5.125 "5,13", -2.5 "-2,5". The value 0 gives "" (a value that only
// rounds to zero, such as 0.001, gives "0"). With `grouped`, the thousands separator splits
// the integer digits in threes. Values of 10^18 and more come out in general format.
std::string CalcValueText(Extended value, const Separators& seps, bool grouped = false);

// The characters of `text` mapped as the edit reads them: every thousands separator removed
// (unless it is also the decimal separator), each "." and "," turned into the decimal
// separator unless that character is itself one of the two separators. Nothing else is
// touched.
std::string CalcEditMappedText(std::string_view text, const Separators& seps);

// The value of a text set into the edit: trailing blanks dropped, then CalcEditMappedText,
// then "" read as "0" and "-" as "-0", then ParseNumber. Raises EConvertError (quoting the
// mapped text) when that is no number: "6 559,57" (U+202F groups) reads 6559.57, "abc"
// fails.
Extended CalcEditValue(std::string_view text, const Separators& seps);

// Whether `mapped` (a CalcEditMappedText result) is a number being typed: an optional "-",
// digits, and at most one decimal separator followed by digits. "", "-", "," and "-12,"
// are; "1-", "1,2,3", "1E5" and " 1" are not.
bool IsCalcEditEntry(std::string_view mapped, const Separators& seps);

}  // namespace kolvane
