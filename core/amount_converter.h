// The exact conversion of amounts between the euro and the currencies of the table, with
// decimal arithmetic throughout: the engine of the window and of kolvane-convert.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/currency_table.h"
#include "core/number_text.h"

namespace kolvane {

enum class Rounding {
  kTwo,      // 2 decimals
  kFour,     // 4 decimals
  kSubunit,  // the decimals of the sub-unit of the currency converted to (2 for the euro)
};

// A currency of a conversion: a row of the table, or the euro (nullptr).
using CurrencyOrEuro = const Currency*;

// The currency of `code` ("EUR" or a code of the table, in any case); nullopt when unknown.
std::optional<CurrencyOrEuro> FindCurrencyOrEuro(std::string_view code);

// The decimals of a result in `to` under `rounding`.
int RoundingDecimals(Rounding rounding, CurrencyOrEuro to);

// The legal rate of `currency` per euro as an exact decimal; 1 for the euro.
DecimalNumber RatePerEuro(CurrencyOrEuro currency);

// How an amount goes from one currency to another.
struct ConversionPath {
  DecimalNumber from_rate;  // units of the amount's currency per euro
  DecimalNumber to_rate;    // units of the result's currency per euro
  int decimals = 2;         // of the result, rounded half away from zero (0 to 18)
  // When set, the amount is first turned into euros rounded half away from zero to this many
  // decimals (the law's path between two national currencies); else the one ratio is exact.
  std::optional<int> via;
};

// amount * to_rate / from_rate along `path`, exact. nullopt when a rate is zero or the amount
// is beyond exact 128-bit arithmetic (magnitudes past about 10^18, or more than 19
// significant digits).
std::optional<DecimalNumber> ConvertExact(const DecimalNumber& amount, const ConversionPath& path);

// The result of one amount text: its text, or why it has none (French, quoting the amount).
struct ConvertedAmount {
  bool ok = false;
  std::string text;
};

// Converts amount texts between two currencies: read with grouping (ReadAmount), converted
// exactly, written with exactly the result's decimals (FormatAmount), all under `seps`.
class AmountConverter {
 public:
  // `via` only applies between two national currencies; with the euro on either side the
  // conversion is one exact ratio.
  AmountConverter(CurrencyOrEuro from, CurrencyOrEuro to, Rounding rounding, std::optional<int> via,
                  const Separators& seps);

  // Fails on a text that is not a number and on an amount beyond exact arithmetic: the result
  // is never approximated.
  ConvertedAmount Convert(std::string_view text) const;

 private:
  ConversionPath path_;
  Separators seps_;
};

}  // namespace kolvane
