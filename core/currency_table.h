// The euro and the currencies it replaced at a fixed legal rate: one row per currency, holding
// every fact of it that the window, the screen reader and kolvane-convert use, each once: the
// rate's extended value and the window's reminder are derived from its coefficient and scale.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/number_text.h"

namespace kolvane {

struct Currency {
  std::string_view code;     // ISO 4217, "FRF"
  int flag;                  // the window's flag control Image<flag>, 0 when not shown there
  std::string_view picture;  // the flag's picture file, "french_gs.jpg"; empty when no flag
  std::string_view hint;     // the country, the flag's tooltip
  std::string_view name;     // the window's currency caption, "Franc"
  // The code the window's reminder of the rate ends with (InfoText): the ISO code, but "FrF"
  // for the franc; empty when not shown there.
  std::string_view info_code;
  std::string_view french_name;  // the full French name, "Franc français"
  // As said after an amount, lower case: "livre irlandaise", "livres irlandaises".
  std::string_view spoken_singular;
  std::string_view spoken_plural;
  std::int64_t rate_coefficient;  // the legal rate is rate_coefficient * 10^-rate_scale
  int rate_scale;
  // The extended value nearest the legal rate, derived by the table from coefficient and scale.
  Extended rate = 0;
  int year;              // the year it was replaced by the euro
  int subunit_decimals;  // 0 where the currency had no sub-unit in use

  bool IsEuro() const { return code == "EUR"; }
};

// The euro's own row: a rate of 1, two decimals, no flag.
const Currency& EuroCurrency();

// The franc's row: the one selected until a flag or the settings select another.
const Currency& DefaultCurrency();

// Every currency, the twelve of the window first, in the order of their flags Image1..Image12.
std::span<const Currency> AllCurrencies();

// The twelve rows of the window: WindowCurrencies()[i].flag == i + 1.
std::span<const Currency> WindowCurrencies();

// The replaced currency of that code, matched without regard to case; nullptr when unknown
// (and for "EUR").
const Currency* FindCurrency(std::string_view code);

// The euro or a replaced currency, by its code in any case; nullptr when unknown.
const Currency* FindCurrencyOrEuro(std::string_view code);

// The legal rate per euro as an exact decimal; 1 for the euro.
DecimalNumber RateDecimal(const Currency& currency);

// The legal rate written from its coefficient and scale, every digit of it and no other:
// "6.55957", "1936.27", "340.75", "0.787564"; "1" for the euro. `decimal_separator` stands
// for the point.
std::string RateText(const Currency& currency, char32_t decimal_separator);

// The window's reminder of the rate, "1€=6.55957 FrF": the rate with a "." whatever the
// locale, then info_code; empty for a row not shown in the window.
std::string InfoText(const Currency& currency);

}  // namespace kolvane
