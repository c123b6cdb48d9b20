/*
 * Adapts the exact decimal routines to the extended type: ParseNumber reads through ReadNumber and
 * ToExtended and throws EConvertError when either refuses, while both writers turn NaN and
 * infinities into fixed texts and pass finite values through DecimalOf.
 */
#include "core/number_text.h"

#include <cmath>

#include "core/decimal_text.h"

namespace kolvane {

namespace {

std::string NonFiniteText(Extended value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

}  // namespace

std::string ConvertErrorMessage(std::string_view text) {
  std::string message = "'";
  message += text;
  message += "' n'est pas une valeur en virgule flottante correcte";
  return message;
}

Extended ParseNumber(std::string_view text, const Separators& seps) {
  const auto number = ReadNumber(text, seps);
  if (number) {
    // A decimal zero has no sign; the extended one keeps the sign it was written with.
    if (number->IsZero() && text[text.find_first_not_of(' ')] == '-') return -0.0L;
    if (const auto value = ToExtended(*number)) return *value;
  }
  throw EConvertError(ConvertErrorMessage(text));
}

std::string FormatNumber(std::string_view pattern, Extended value, const Separators& seps) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  return FormatNumber(pattern, DecimalOf(value), seps);
}

std::string NumberToText(Extended value, const Separators& seps) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  return NumberToText(DecimalOf(value), seps);
}

}  // namespace kolvane
