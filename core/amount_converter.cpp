/*
 * Converts amounts by the two currencies' rates per euro, with the euro held as a null Currency
 * whose rate is 1. AmountConverter fixes one ConversionPath from the currencies, rounding and via.
 * Convert reads the text, runs ConvertExact along that path, and writes the result with the path's
 * decimals.
 */
#include "core/amount_converter.h"

#include "core/amount_text.h"
#include "core/decimal.h"

namespace kolvane {

std::optional<CurrencyOrEuro> FindCurrencyOrEuro(std::string_view code) {
  if (const Currency* currency = FindCurrency(code)) return currency;
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  // The table is searched first; only then is "eur" in any case taken, as a present optional
  // holding nullptr, unlike nullopt for an unknown code.
  if (code.size() == 3 && lower(code[0]) == 'e' && lower(code[1]) == 'u' && lower(code[2]) == 'r') {
    return CurrencyOrEuro{nullptr};
  }
  return std::nullopt;
}

int RoundingDecimals(Rounding rounding, CurrencyOrEuro to) {
  switch (rounding) {
    case Rounding::kFour:
      return 4;
    case Rounding::kSubunit:
      return to ? to->subunit_decimals : 2;
    case Rounding::kTwo:
      break;
  }
  return 2;
}

DecimalNumber RatePerEuro(CurrencyOrEuro currency) {
  return currency ? RateDecimal(*currency) : DecimalOne();
}

std::optional<DecimalNumber> ConvertExact(const DecimalNumber& amount, const ConversionPath& path) {
  // Without via the amount is rounded once. With via it is rounded twice: 100 with from_rate 3 and
  // via 2 gives 33.33 euros, then 33.33 × to_rate is rounded to decimals.
  if (!path.via) return RoundedRatio(amount, path.to_rate, path.from_rate, path.decimals);
  const std::optional<DecimalNumber> euros =
      RoundedRatio(amount, DecimalOne(), path.from_rate, *path.via);
  if (!euros) return std::nullopt;
  return RoundedRatio(*euros, path.to_rate, DecimalOne(), path.decimals);
}

AmountConverter::AmountConverter(CurrencyOrEuro from, CurrencyOrEuro to, Rounding rounding,
                                 std::optional<int> via, const Separators& seps)
    : path_{RatePerEuro(from), RatePerEuro(to), RoundingDecimals(rounding, to),
            from && to ? via : std::nullopt},
      seps_(seps) {}

ConvertedAmount AmountConverter::Convert(std::string_view text) const {
  const std::optional<DecimalNumber> amount = ReadAmount(text, seps_);
  if (!amount) return {false, ConvertErrorMessage(text)};
  const std::optional<DecimalNumber> result = ConvertExact(*amount, path_);
  if (!result) {
    return {false, "'" + std::string(text) + "' est hors des limites du calcul exact"};
  }
  return {true, FormatAmount(*result, path_.decimals, seps_)};
}

}  // namespace kolvane
