// The main window's conversion: amount text -> TextConversion (the engine kolvane-convert
// converts through) at the window's rate -> result text, under the window's own rules: the
// amount is a number by ParseNumber's grammar, amount and result lie within the extended
// range, a zero amount shows "0", and from 10^18 on the result is written in general format.
#pragma once

#include <optional>
#include <string>

#include "core/currency_table.h"
#include "core/text_conversion.h"
#include "form/fields.h"
#include "settings/conversion_state.h"

namespace kolvane {

// The controls the conversion works on.
struct ConverterFields {
  TextField& Edit1;       // the amount
  TextField& Edit2;       // the result, read-only
  TextField& GroupBox2;   // the currency name
  TextField& Panel1;      // the reminder of the rate
  CheckField& CheckBox1;  // rounded to 2 decimals (checked) or 4
  TopField& Label1;       // the euro label's place
  TopField& GroupBox2Top;
};

// The main window's conversion handlers. Each runs to its end; setting a field raises that
// field's event, so Edit1Change may run re-entrantly from inside them.
class CurrencyConverter {
 public:
  static constexpr int kUpperTop = 125;  // beside the amount field
  static constexpr int kLowerTop = 180;  // beside the result field

  CurrencyConverter(ConverterFields fields, ConversionState& state, const Separators& seps);

  // Image1Click .. Image12Click: select the row of flag `flag` (1 to 12).
  void ImageClick(int flag);
  // The selected row: the franc's until a flag or the settings select another.
  const Currency& Selected() const { return *selected_; }
  // Selects `row` as the settings name it, leaving the fields as they are.
  void Select(const Currency& row) { selected_ = &row; }
  // "Changer": reverse the direction.
  void SpeedButton1Click();
  void Edit1Change();
  void CheckBox1Click();

  void ResetAmounts();
  // Puts the two unit labels beside the fields they name, from Euro.
  void PlaceUnitLabels();
  void ShowInCurrency();
  void ShowInEuro();

 private:
  void Show(bool to_currency);
  // The conversion of the state's rate, direction and rounding, made anew only when one of
  // them or the separators change.
  const TextConversion& Conversion(bool to_currency, int decimals);

  ConverterFields fields_;
  ConversionState& state_;
  const Separators& seps_;
  const Currency* selected_;
  // What conversion_ was made for: it is made anew when one of them changes.
  struct ConversionInputs {
    Extended rate;
    bool to_currency;
    int decimals;
    Separators seps;
  };
  std::optional<ConversionInputs> conversion_inputs_;
  std::optional<TextConversion> conversion_;
};

}  // namespace kolvane
