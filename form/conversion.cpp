#include "form/conversion.h"

#include <cmath>

#include "core/amount_converter.h"
#include "core/decimal_text.h"
#include "core/decimal.h"

namespace kolvane {
namespace {

constexpr const char* kRoundedPattern = "###,##0.00";
constexpr const char* kPrecisePattern = "###,##0.0000";

}  // namespace

std::optional<ConvertedValue> ConvertAmount(const DecimalNumber& amount, Extended rate,
                                            bool to_currency, int decimals) {
  const DecimalNumber rate_decimal = DecimalOf(rate);
  const DecimalNumber one = DecimalOne();
  std::optional<DecimalNumber> exact =
      ConvertExact(amount, to_currency ? ConversionPath{one, rate_decimal, decimals, std::nullopt}
                                       : ConversionPath{rate_decimal, one, decimals, std::nullopt});
  if (exact) return ConvertedValue{exact, *ToExtended(*exact)};

  // Beyond exact integers (huge or very long amounts): extended arithmetic, which the
  // formatting then rounds.
  if (rate == 0 || !std::isfinite(rate)) return std::nullopt;
  const std::optional<Extended> value = ToExtended(amount);
  if (!value) return std::nullopt;
  const Extended result = to_currency ? *value * rate : *value / rate;
  if (!std::isfinite(result)) return std::nullopt;
  return ConvertedValue{std::nullopt, result};
}

CurrencyConverter::CurrencyConverter(ConverterFields fields, ConversionState& state,
                                     const Separators& seps)
    : fields_(fields), state_(state), seps_(seps) {}

void CurrencyConverter::ImageClick(int flag) {
  const Currency& row = WindowCurrencies()[static_cast<std::size_t>(flag - 1)];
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
  // The exact result is shown digit for digit; only the extended fallback is reduced.
  const char* pattern = rounded ? kRoundedPattern : kPrecisePattern;
  const ConvertedValue& value = result->value;
  fields_.Edit2.SetText(value.exact ? FormatDecimal(pattern, *value.exact, seps_)
                                    : FormatNumber(pattern, value.value, seps_));
}

std::optional<Extended> CurrencyConverter::AmountInCurrency(int decimals) {
  const std::optional<Converted> result = Compute(true, decimals);
  if (!result) return std::nullopt;
  return result->value.value;
}

std::optional<Extended> CurrencyConverter::AmountInEuro(int decimals) {
  const std::optional<Converted> result = Compute(false, decimals);
  if (!result) return std::nullopt;
  return result->value.value;
}

std::optional<CurrencyConverter::Converted> CurrencyConverter::Compute(bool to_currency,
                                                                       int decimals) {
  const std::optional<DecimalNumber> amount = ScanNumber(fields_.Edit1.Text(), seps_);
  std::optional<ConvertedValue> value;
  // ToExtended checks the amount's range, as ParseNumber does.
  if (amount && ToExtended(*amount)) {
    value = ConvertAmount(*amount, state_.Taux, to_currency, decimals);
  }
  if (!value) {
    // Raises Edit1Change once more; that pass fails too and leaves the field empty.
    fields_.Edit1.SetText("");
    return std::nullopt;
  }
  return Converted{*value, amount->IsZero()};
}

}  // namespace kolvane
