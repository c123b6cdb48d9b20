#include "core/text_conversion.h"

#include "core/amount_text.h"

namespace kolvane {
namespace {

// The fixed-width form of `path`: none through the euro, where two roundings follow each
// other.
FixedWidthConversion FixedWidthOf(const ConversionPath& path, const Separators& read,
                                  const Separators& write) {
  if (path.euro_step_decimals) return FixedWidthConversion();
  return FixedWidthConversion(path.from_rate, path.to_rate, path.decimals, read, write);
}

}  // namespace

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
                                       std::optional<int> euro_step_decimals) {
  return ConversionPath{RateDecimal(from), RateDecimal(to), RoundingDecimals(rounding, to),
                        from.IsEuro() || to.IsEuro() ? std::nullopt : euro_step_decimals};
}

std::optional<DecimalNumber> ConversionPath::Convert(const DecimalNumber& amount) const {
  if (!euro_step_decimals) return RoundedRatio(amount, to_rate, from_rate, decimals);
  const DecimalNumber one = DecimalOne();
  const std::optional<DecimalNumber> euros =
      RoundedRatio(amount, one, from_rate, *euro_step_decimals);
  if (!euros) return std::nullopt;
  return RoundedRatio(*euros, to_rate, one, decimals);
}

TextConversion::TextConversion(const Currency& from, const Currency& to, Rounding rounding,
                               std::optional<int> euro_step_decimals, const Separators& read)
    : TextConversion(from, to, rounding, euro_step_decimals, read, read) {}

TextConversion::TextConversion(const Currency& from, const Currency& to, Rounding rounding,
                               std::optional<int> euro_step_decimals, const Separators& read,
                               const Separators& write)
    : TextConversion(ConversionPath::Between(from, to, rounding, euro_step_decimals), read, write) {
}

TextConversion::TextConversion(const ConversionPath& path, const Separators& read,
                               const Separators& write)
    : path_(path), read_(read), write_(write), fixed_(FixedWidthOf(path_, read, write)) {}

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
  std::optional<DecimalNumber> converted = path_.Convert(*amount);
  if (!converted) return AmountError::kBeyondExactRange;
  out += WriteAmount(*converted, path_.decimals, write_);
  if (values) *values = {std::move(*amount), std::move(*converted)};
  return AmountError::kNone;
}

}  // namespace kolvane
