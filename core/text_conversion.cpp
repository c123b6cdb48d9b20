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

std::optional<DecimalNumber> ConversionPath::Convert(const DecimalNumber& amount) const {
  if (!via) return RoundedRatio(amount, to_rate, from_rate, decimals);
  const DecimalNumber one = DecimalOne();
  const std::optional<DecimalNumber> euros = RoundedRatio(amount, one, from_rate, *via);
  if (!euros) return std::nullopt;
  return RoundedRatio(*euros, to_rate, one, decimals);
}

TextConversion::TextConversion(const Currency& from, const Currency& to, Rounding rounding,
                               std::optional<int> via, const Separators& read)
    : TextConversion(from, to, rounding, via, read, read) {}

TextConversion::TextConversion(const Currency& from, const Currency& to, Rounding rounding,
                               std::optional<int> via, const Separators& read,
                               const Separators& write)
    : TextConversion(ConversionPath::Between(from, to, rounding, via), read, write) {}

TextConversion::TextConversion(const ConversionPath& path, const Separators& read,
                               const Separators& write)
    : TextConversion(path, read, write, AmountLimits{}) {}

TextConversion::TextConversion(const ConversionPath& path, const Separators& read,
                               const Separators& write, const AmountLimits& limits)
    : path_(path),
      read_(read),
      write_(write),
      limits_(limits),
      // Through the euro, or under limits narrower than its 18 digits, the fixed-width path
      // has nothing to do: -1 decimals turn it off.
      fixed_(path_.from_rate, path_.to_rate,
             path_.via || limits.most_integer_digits < 18 || limits.most_decimals < 18
                 ? -1
                 : path_.decimals,
             read, write) {}

AmountError TextConversion::Convert(std::string_view text, std::string& out) const {
  return Convert(text, out, nullptr);
}

AmountError TextConversion::Convert(std::string_view text, std::string& out,
                                    ConvertedAmount& values) const {
  return Convert(text, out, &values);
}

AmountError TextConversion::Convert(std::string_view text, std::string& out,
                                    ConvertedAmount* values) const {
  if (values ? fixed_.Convert(text, out, &values->amount, &values->result)
             : fixed_.Convert(text, out)) {
    return AmountError::kNone;
  }
  std::optional<DecimalNumber> amount = ReadAmount(text, read_);
  if (!amount) return AmountError::kNotANumber;
  if (!limits_.Admit(*amount)) return AmountError::kBeyondExactRange;
  std::optional<DecimalNumber> converted = path_.Convert(*amount);
  if (!converted) return AmountError::kBeyondExactRange;
  out += WriteAmount(*converted, path_.decimals, write_);
  if (values) *values = {std::move(*amount), std::move(*converted)};
  return AmountError::kNone;
}

}  // namespace kolvane
