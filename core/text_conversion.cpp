/*
 * Converts amount texts from one currency to another. A ConversionPath holds the two euro rates
 * and the rounding, and TextConversion reads the text and then converts it. The fixed-width
 * conversion is tried first. When it declines, the amount is read as an exact decimal, checked
 * against the limits, converted along the path and written with the path's decimals.
 */
#include "core/text_conversion.h"

#include "core/amount_text.h"

namespace kolvane {
namespace {

// The fixed-width form of `path`: none through the euro, where two roundings follow each
// other, nor under limits narrower than its 18 digits.
FixedWidthConversion FixedWidthOf(const ConversionPath& path, const AmountLimits& limits,
                                  const Separators& read, const Separators& write) {
  // An euro step rounds twice, which the fixed-width form's single ratio does not reproduce.
  // Limits below 18 digits could also let it accept amounts the general path refuses. A default
  // FixedWidthConversion is returned then.
  if (path.euro_step_decimals || limits.most_integer_digits < 18 || limits.most_decimals < 18) {
    return FixedWidthConversion();
  }
  return FixedWidthConversion(path.from_rate, path.to_rate, path.decimals, read, write);
}

}  // namespace

// kTwo and any value outside the enum fall through to 2.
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
  // With the euro on either side there is one rounding already, so the euro step is dropped.
  return ConversionPath{RateDecimal(from), RateDecimal(to), RoundingDecimals(rounding, to),
                        from.IsEuro() || to.IsEuro() ? std::nullopt : euro_step_decimals};
}

std::optional<DecimalNumber> ConversionPath::Convert(const DecimalNumber& amount) const {
  // Without a euro step, one exact ratio is rounded once.
  if (!euro_step_decimals) return RoundedRatio(amount, to_rate, from_rate, decimals);
  const DecimalNumber one = DecimalOne();
  // First to euros, rounded to the step's decimals, then to the target. For example, 100 FRF to
  // DEM with a 2-decimal step: 100 / 6.55957 = 15.2449… gives 15.24, and 15.24 × 1.95583 = 29.806…
  // gives 29.81. The single ratio would give 29.8164…, which rounds to 29.82.
  const std::optional<DecimalNumber> euros =
      RoundedRatio(amount, one, from_rate, *euro_step_decimals);
  if (!euros) return std::nullopt;
  return RoundedRatio(*euros, to_rate, one, decimals);
}

// Writes with the same separators it reads.
TextConversion::TextConversion(const Currency& from, const Currency& to, Rounding rounding,
                               std::optional<int> euro_step_decimals, const Separators& read)
    : TextConversion(from, to, rounding, euro_step_decimals, read, read) {}

TextConversion::TextConversion(const Currency& from, const Currency& to, Rounding rounding,
                               std::optional<int> euro_step_decimals, const Separators& read,
                               const Separators& write)
    : TextConversion(ConversionPath::Between(from, to, rounding, euro_step_decimals), read, write) {
}

// No limits: every amount the reader accepts goes to the path.
TextConversion::TextConversion(const ConversionPath& path, const Separators& read,
                               const Separators& write)
    : TextConversion(path, read, write, AmountLimits{}) {}

// fixed_ is declared after path_, so path_ is already set when FixedWidthOf reads it.
TextConversion::TextConversion(const ConversionPath& path, const Separators& read,
                               const Separators& write, const AmountLimits& limits)
    : path_(path),
      read_(read),
      write_(write),
      limits_(limits),
      fixed_(FixedWidthOf(path_, limits, read, write)) {}

AmountError TextConversion::Convert(std::string_view text, std::string& out) const {
  return Convert(text, out, nullptr);
}

AmountError TextConversion::Convert(std::string_view text, std::string& out,
                                    ConvertedAmount& values) const {
  return Convert(text, out, &values);
}

AmountError TextConversion::Convert(std::string_view text, std::string& out,
                                    ConvertedAmount* values) const {
  // The fixed-width path returns true only when it has taken the text. Otherwise it has appended
  // nothing, and the general path below starts from the same text.
  if (values ? fixed_.Convert(text, out, &values->amount, &values->result)
             : fixed_.Convert(text, out)) {
    return AmountError::kNone;
  }
  std::optional<DecimalNumber> amount = ReadAmount(text, read_);
  if (!amount) return AmountError::kNotANumber;
  // The limits are checked on the amount before any arithmetic.
  if (!limits_.Admit(*amount)) return AmountError::kBeyondExactRange;
  std::optional<DecimalNumber> converted = path_.Convert(*amount);
  if (!converted) return AmountError::kBeyondExactRange;
  out += WriteAmount(*converted, path_.decimals, write_);
  // values is set only here, after a result exists, so a failure leaves it as it was.
  if (values) *values = {std::move(*amount), std::move(*converted)};
  return AmountError::kNone;
}

}  // namespace kolvane
