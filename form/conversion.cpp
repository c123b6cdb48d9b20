#include "form/conversion.h"

#include "core/decimal.h"
#include "core/decimal_text.h"

namespace kolvane {
namespace {

// Whether `number` lies within the extended range: surely below 10^4932, surely past it
// from 10^4933 on, and checked by conversion in between.
bool WithinExtendedRange(const DecimalNumber& number) {
  if (number.IntegerDigits() <= 4932) return true;
  if (number.IntegerDigits() > 4933) return false;
  return ToExtended(number).has_value();
}

}  // namespace

CurrencyConverter::CurrencyConverter(ConverterFields fields, ConversionState& state,
                                     const Separators& seps)
    : fields_(fields), state_(state), seps_(seps), selected_(&DefaultCurrency()) {}

void CurrencyConverter::ImageClick(int flag) {
  const Currency& row = WindowCurrencies()[static_cast<std::size_t>(flag - 1)];
  selected_ = &row;
  state_.Taux = row.rate;
  ResetAmounts();
  fields_.GroupBox2.SetText(std::string(row.name));
  fields_.Panel1.SetText(InfoText(row));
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
  const std::string amount = fields_.Edit1.Text();
  if (amount == "0") {
    fields_.Edit2.SetText("0");
    return;
  }
  const int decimals = fields_.CheckBox1.Checked() ? 2 : 4;
  std::string result;
  ConvertedAmount values;
  // The amount's range is the extended one, as ParseNumber checks it, and so is the result's.
  if (Conversion(to_currency, decimals).Convert(amount, result, values) != AmountError::kNone ||
      !WithinExtendedRange(values.amount) || !WithinExtendedRange(values.result)) {
    // Raises Edit1Change once more; that pass fails too and leaves the field empty.
    fields_.Edit1.SetText("");
    fields_.Edit2.SetText("0");
    return;
  }
  // A zero amount shows "0"; a tiny one that rounds to zero shows "0,00". The exact result
  // is shown digit for digit.
  if (values.amount.IsZero()) {
    fields_.Edit2.SetText("0");
  } else if (NeedsGeneralFormat(values.result)) {
    fields_.Edit2.SetText(NumberToText(values.result, seps_));
  } else {
    fields_.Edit2.SetText(result);
  }
}

const TextConversion& CurrencyConverter::Conversion(bool to_currency, int decimals) {
  // NaN never equals itself, and is made anew each time.
  if (!conversion_inputs_ || !(conversion_inputs_->rate == state_.Taux) ||
      conversion_inputs_->to_currency != to_currency || conversion_inputs_->decimals != decimals ||
      !(conversion_inputs_->seps == seps_)) {
    // A rate of zero, infinite or NaN gives a zero decimal: a conversion that refuses every
    // amount to the euro, and gives zero from it.
    const DecimalNumber rate = DecimalOf(state_.Taux);
    const DecimalNumber one = DecimalOne();
    const ConversionPath path{to_currency ? one : rate, to_currency ? rate : one, decimals,
                              std::nullopt};
    // The window reads by ParseNumber's grammar: no grouping.
    conversion_.emplace(path, Separators{seps_.decimal, U'\0'}, seps_);
    conversion_inputs_ = ConversionInputs{state_.Taux, to_currency, decimals, seps_};
  }
  return *conversion_;
}

}  // namespace kolvane
