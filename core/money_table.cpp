#include "core/money_table.h"

#include <array>
#include <stdexcept>
#include <vector>

#include "core/ascii_text.h"

namespace kolvane {
namespace {

constexpr int kFromTheStart = 0;
constexpr int kStillInUse = 9999;

const Currency& Row(std::string_view code) {
  const Currency* currency = FindCurrencyOrEuro(code);
  if (!currency) throw std::logic_error("money of no currency row");
  return *currency;
}

struct Country {
  std::string_view code;
  std::vector<Money> moneys;  // by first year
};

// The euro of one country, from 2002.
Money EuroOf(std::string_view country) {
  return {country, "EUR", &EuroCurrency(), 1, 2002, kStillInUse, "", "", "€"};
}

// Made on first use: a money points to its row of the currency table, another file's.
const std::array<Country, 5>& Countries() {
  static const std::array<Country, 5> countries{{
      // 100 old francs made one franc on 1 January 1960.
      {"FR",
       {{"FR", "ancien-FRF", &Row("FRF"), 100, kFromTheStart, 1959, "ancien franc",
         "anciens francs", ""},
        {"FR", "nouveau-FRF", &Row("FRF"), 1, 1960, 2001, "", "", "F"},
        EuroOf("FR")}},
      {"AT", {{"AT", "ATS", &Row("ATS"), 1, kFromTheStart, 2001, "", "", "S"}, EuroOf("AT")}},
      // 100 old markkaa made one markka on 1 January 1963.
      {"FI",
       {{"FI", "ancien-FIM", &Row("FIM"), 100, kFromTheStart, 1962, "ancien mark finlandais",
         "anciens marks finlandais", ""},
        {"FI", "nouveau-FIM", &Row("FIM"), 1, 1963, 2001, "", "", "mk"},
        EuroOf("FI")}},
      {"NL", {{"NL", "NLG", &Row("NLG"), 1, kFromTheStart, 2001, "", "", "fl"}, EuroOf("NL")}},
      {"DE", {{"DE", "DEM", &Row("DEM"), 1, kFromTheStart, 2001, "", "", "DM"}, EuroOf("DE")}},
  }};
  return countries;
}

}  // namespace

std::string_view Money::Singular() const {
  return own_singular.empty() ? currency->spoken_singular : own_singular;
}

std::string_view Money::Plural() const {
  return own_plural.empty() ? currency->spoken_plural : own_plural;
}

std::string_view Money::Shown(bool plural) const {
  if (!symbol.empty()) return symbol;
  return plural ? Plural() : Singular();
}

DecimalNumber Money::UnitsPerEuro() const {
  const DecimalNumber rate = RateDecimal(*currency);
  if (units_per_currency == 1) return rate;
  // rate × units, exact: the product of the two as integers, then the rate's exponent.
  const DecimalNumber digits = DecimalNumber::FromDigits(false, rate.Digits(), 0);
  const DecimalNumber units =
      DecimalNumber::FromDigits(false, std::to_string(units_per_currency), 0);
  const DecimalNumber product = *RoundedRatio(digits, units, DecimalOne(), 0);
  return DecimalNumber::FromDigits(false, product.Digits(), product.Exponent() + rate.Exponent());
}

std::span<const Money> MoneysOfCountry(std::string_view country) {
  for (const Country& c : Countries()) {
    if (EqualsIgnoringCase(country, c.code)) return c.moneys;
  }
  return {};
}

const Money& MoneyOfYear(std::string_view country, int year) {
  const std::span<const Money> moneys = MoneysOfCountry(country);
  if (moneys.empty()) throw std::logic_error("money of a country with no price series");
  const Money* money = &moneys.front();
  for (const Money& m : moneys) {
    if (m.first_year <= year) money = &m;
  }
  return *money;
}

const Money* FindMoney(std::string_view country, std::string_view name, int year) {
  const std::span<const Money> moneys = MoneysOfCountry(country);
  for (const Money& money : moneys) {
    if (EqualsIgnoringCase(name, money.key)) return &money;
  }
  // A code: the money of that code in use in the year, else the nearest before it, else the
  // first of that code.
  const Money* found = nullptr;
  for (const Money& money : moneys) {
    if (!EqualsIgnoringCase(name, money.Code())) continue;
    if (!found || money.first_year <= year) found = &money;
  }
  return found;
}

std::string_view CountryOfMoney(std::string_view name) {
  for (const Country& c : Countries()) {
    for (const Money& money : c.moneys) {
      if (money.currency->IsEuro()) continue;
      if (EqualsIgnoringCase(name, money.key) || EqualsIgnoringCase(name, money.Code()))
        return c.code;
    }
  }
  return {};
}

}  // namespace kolvane
