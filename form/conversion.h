// The conversion heart: amount text -> parse -> convert at the rate -> format -> result text.
#pragma once

#include <optional>
#include <string>

#include "core/currency_table.h"
#include "core/number_text.h"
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

  // The amount converted and rounded to `decimals`, or nullopt when the amount is not a
  // number or the arithmetic fails; on failure the amount field has been emptied.
  std::optional<Extended> AmountInCurrency(int decimals);
  std::optional<Extended> AmountInEuro(int decimals);

 private:
  struct Converted {
    DecimalNumber value;
    bool zero_amount;
  };

  void Show(bool to_currency);
  std::optional<Converted> Compute(bool to_currency, int decimals);
  // The rate of the state as a decimal, turned from its extended value only when it changes.
  const DecimalNumber& RateDecimal();

  ConverterFields fields_;
  ConversionState& state_;
  const Separators& seps_;
  const Currency* selected_;
  Extended rate_seen_ = 0;
  DecimalNumber rate_decimal_;
};

// `amount` euros in the currency at `rate` (to_currency) or `amount` of the currency in
// euros, rounded half away from zero to `decimals`, exact. nullopt for a zero rate and for a
// result beyond the extended range.
std::optional<DecimalNumber> AmountAtRate(const DecimalNumber& amount, const DecimalNumber& rate,
                                          bool to_currency, int decimals);

}  // namespace kolvane
