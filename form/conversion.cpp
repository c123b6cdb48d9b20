#include "form/conversion.h"

#include <cmath>

#include "core/decimal.h"
#include "core/decimal_text.h"

namespace kolvane {
namespace {

constexpr const char* kRoundedPattern = "###,##0.00";
constexpr const char* kPrecisePattern = "###,##0.0000";

// Whether `number` lies within the extended range: surely below 10^4932, surely past it
// from 10^4933 on, and checked by conversion in between.
bool WithinExtendedRange(const DecimalNumber& number) {
  const long integer_digits = static_cast<long>(number.digits.size()) + number.exponent;
  if (integer_digits <= 4932) return true;
  if (integer_digits > 4933) return false;
  return ToExtended(number).has_value();
}

}  // namespace

std::optional<DecimalNumber> AmountAtRate(const DecimalNumber& amount, const DecimalNumber& rate,
                                          bool to_currency, int decimals) {
  const DecimalNumber one = DecimalOne();
  std::optional<DecimalNumber> exact = to_currency ? RoundedRatio(amount, rate, one, decimals)
                                                   : RoundedRatio(amount, one, rate, decimals);
  if (exact && !WithinExtendedRange(*exact)) return std::nullopt;
  return exact;
}

CurrencyConverter::CurrencyConverter(ConverterFields fields, ConversionState& state,
                                     const Separators& seps)
    : fields_(fields), state_(state), seps_(seps), selected_(FindCurrency("FRF")) {}

void CurrencyConverter::ImageClick(int flag) {
  const Currency& row = WindowCurrencies()[static_cast<std::size_t>(flag - 1)];
  selected_ = &row;
  state_.Taux = row.rate;
  ResetAmounts();
  fields_.GroupBox2.SetText(std::string(row.name));
  fields_.Panel1.SetText(std::string(row.info));
}

void CurrencyConverter::SpeedButton1Click() {
  state_.Euro = !state_.Euro;
  PlaceUnitLabels();
  ResetAmounts();
}

void CurrencyConverter::PlaceUnitLabels() {
  fields_.Label1.SetTop(state_.Euro ? kUpperTop : kLowerTop);
  fields_.GroupBox2Top.SetTop(state_.Euro ? kLowerTop : kUpperTop);
}

void CurrencyConverter::Edit1Change() {
  if (state_.Euro) {
    ShowInCurrency();
  } else {
    ShowInEuro();
  }
}

void CurrencyConverter::CheckBox1Click() { Edit1Change(); }

void CurrencyConverter::ResetAmounts() {
  // The blank is not a number: the change event empties the amount and shows "0".
  fields_.Edit1.SetText(" ");
  fields_.Edit2.SetText("0");
}

void CurrencyConverter::ShowInCurrency() { Show(true); }

void CurrencyConverter::ShowInEuro() { Show(false); }

void CurrencyConverter::Show(bool to_currency) {
  if (fields_.Edit1.Text() == "0") {
    fields_.Edit2.SetText("0");
    return;
  }
  const bool rounded = fields_.CheckBox1.Checked();
  const std::optional<Converted> result = Compute(to_currency, rounded ? 2 : 4);
  // A zero amount shows "0"; a tiny one that rounds to zero shows "0,00".
  if (!result || result->zero_amount) {
    fields_.Edit2.SetText("0");
    return;
  }
  // The exact result is shown digit for digit.
  const char* pattern = rounded ? kRoundedPattern : kPrecisePattern;
  fields_.Edit2.SetText(FormatDecimal(pattern, result->value, seps_));
}

std::optional<Extended> CurrencyConverter::AmountInCurrency(int decimals) {
  const std::optional<Converted> result = Compute(true, decimals);
  if (!result) return std::nullopt;
  return ToExtended(result->value);
}

std::optional<Extended> CurrencyConverter::AmountInEuro(int decimals) {
  const std::optional<Converted> result = Compute(false, decimals);
  if (!result) return std::nullopt;
  return ToExtended(result->value);
}

std::optional<CurrencyConverter::Converted> CurrencyConverter::Compute(bool to_currency,
                                                                       int decimals) {
  const std::optional<DecimalNumber> amount = ScanNumber(fields_.Edit1.Text(), seps_);
  std::optional<DecimalNumber> value;
  // The amount's range is the extended one, as ParseNumber checks it.
  if (amount && WithinExtendedRange(*amount)) {
    value = AmountAtRate(*amount, RateDecimal(), to_currency, decimals);
  }
  if (!value) {
    // Raises Edit1Change once more; that pass fails too and leaves the field empty.
    fields_.Edit1.SetText("");
    return std::nullopt;
  }
  return Converted{std::move(*value), amount->IsZero()};
}

const DecimalNumber& CurrencyConverter::RateDecimal() {
  // A rate of zero, infinite or NaN gives a zero decimal, which AmountAtRate refuses; NaN
  // never equals itself and is turned anew each time.
  if (!(state_.Taux == rate_seen_) || (rate_decimal_.IsZero() && state_.Taux != 0)) {
    rate_seen_ = state_.Taux;
    rate_decimal_ = DecimalOf(state_.Taux);
  }
  return rate_decimal_;
}

}  // namespace kolvane
