#include "core/text_conversion.h"

#include "core/amount_text.h"

namespace kolvane {

int RoundingDecimals(Rounding rounding, const Currency& to) {
  switch (rounding) {
    case Rounding::kFour:
      return 4;
    case Rounding::kSubunit:
      return to.subunit_decimals;
    case Rounding::kTwo:
      break;
  }
  return 2;
}

ConversionPath ConversionPath::Between(const Currency& from, const Currency& to, Rounding rounding,
                                       std::optional<int> via) {
  return ConversionPath{RateDecimal(from), RateDecimal(to), RoundingDecimals(rounding, to),
                        from.IsEuro() || to.IsEuro() ? std::nullopt : via};
}

std::optional<DecimalNumber> ConversionPath::Apply(const DecimalNumber& amount) const {
  if (!via) return RoundedRatio(amount, to_rate, from_rate, decimals);
  const DecimalNumber one = DecimalOne();
  const std::optional<DecimalNumber> euros = RoundedRatio(amount, one, from_rate, *via);
  if (!euros) return std::nullopt;
  return RoundedRatio(*euros, to_rate, one, decimals);
}

TextConversion::TextConversion(const Currency& from, const Currency& to, Rounding rounding,
                               std::optional<int> via, const Separators& seps)
    : path_(ConversionPath::Between(from, to, rounding, via)), seps_(seps) {}

TextResult TextConversion::Apply(std::string_view text) const {
  const std::optional<DecimalNumber> amount = ReadAmount(text, seps_);
  if (!amount) return {false, ConvertErrorMessage(text)};
  const std::optional<DecimalNumber> result = path_.Apply(*amount);
  if (!result) {
    return {false, "'" + std::string(text) + "' est hors des limites du calcul exact"};
  }
  return {true, FormatAmount(*result, path_.decimals, seps_)};
}

}  // namespace kolvane
