/*
 * Writes the calculator edit's value and reads text given to it. CalcValueText rounds through an
 * exact decimal, falling back to FormatNumber for non-finite or huge values; CalcEditMappedText
 * normalises separators for CalcEditValue, before ParseNumber, and for IsCalcEditEntry, on its
 * result.
 */
#include "form/calc_value_text.h"

#include <algorithm>
#include <cmath>

#include "core/amount_text.h"

namespace kolvane {

std::string CalcValueText(Extended value, const Separators& seps, bool grouped) {
  if (value == 0) return {};
  constexpr const char* kPattern = "###,##0.00";
  if (!std::isfinite(value)) return FormatNumber(kPattern, value, seps);
  // The decimal keeps no trailing zero: its exponent says how many decimals remain.
  const DecimalNumber rounded = RoundedToDecimals(DecimalOf(value), 2);
  // More than 18 integer digits after rounding means 10^18 or above, which goes to general format.
  if (rounded.IntegerDigits() > 18) return FormatNumber(kPattern, value, seps);
  // A negative exponent counts the decimals kept: 5.5 has exponent -1 and is written with one
  // decimal; an exponent of zero or above means none.
  return WriteAmount(rounded, -std::min(rounded.Exponent(), 0),
                     grouped ? seps : Separators{seps.decimal, U'\0'});
}

std::string CalcEditMappedText(std::string_view text, const Separators& seps) {
  // A thousands separator equal to the decimal one is not removed, so the decimal point survives.
  const std::string thousands = seps.thousands != U'\0' && seps.thousands != seps.decimal
                                    ? Utf8(seps.thousands)
                                    : std::string();
  const std::string decimal = Utf8(seps.decimal);
  auto turned = [&](char c) {
    return (c == '.' || c == ',') && char32_t(c) != seps.decimal && char32_t(c) != seps.thousands;
  };
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    // A separator's lead byte never equals a continuation byte, so a match always starts
    // on a character boundary.
    if (!thousands.empty() && text.substr(i, thousands.size()) == thousands) {
      i += thousands.size();
    } else if (turned(text[i])) {
      out += decimal;
      ++i;
    } else {
      out += text[i++];
    }
  }
  return out;
}

Extended CalcEditValue(std::string_view text, const Separators& seps) {
  const auto last = text.find_last_not_of(' ');
  text = last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
  std::string mapped = CalcEditMappedText(text, seps);
  // An emptied edit and a lone minus sign read as zero instead of failing in ParseNumber.
  if (mapped.empty()) mapped.push_back('0');
  if (mapped == "-") mapped += '0';
  return ParseNumber(mapped, seps);
}

bool IsCalcEditEntry(std::string_view mapped, const Separators& seps) {
  const std::string decimal = Utf8(seps.decimal);
  std::size_t i = 0;
  if (i < mapped.size() && mapped[i] == '-') ++i;
  while (i < mapped.size() && IsDigit(mapped[i])) ++i;
  // The decimal separator may take several UTF-8 bytes, so it is matched as a whole substring.
  if (mapped.substr(i, decimal.size()) == decimal) {
    i += decimal.size();
    while (i < mapped.size() && IsDigit(mapped[i])) ++i;
  }
  return i == mapped.size();
}

}  // namespace kolvane
