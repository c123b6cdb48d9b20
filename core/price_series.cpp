/*
 * Builds the per-series money lists from a country's money table and finds a series by money code
 * or country code, ignoring case.
 */
#include "core/price_series.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "core/amount_text.h"
#include "core/ascii_text.h"
#include "core/money_table.h"

namespace kolvane {
std::span<const SeriesMoney> MakeSeriesMoneys(std::string_view country, int first_year) {
  // Kept for the program's life: the views point into them.
  static std::deque<std::vector<SeriesMoney>> made;
  static std::deque<std::string> texts;
  std::vector<SeriesMoney> moneys;
  for (const Money& money : MoneysOfCountry(country)) {
    // The rate is written with as many decimals as its exponent needs and no grouping: 6.55957 has
    // exponent -5, so five decimals.
    texts.push_back(WriteAmount(money.UnitsPerEuro(), std::max(0, -money.UnitsPerEuro().Exponent()),
                                Separators{U'.', U'\0'}));
    // A money counts from the later of its own first year and the series' first year.
    moneys.push_back({std::max(money.first_year, first_year), money.Code(), money.Singular(),
                      texts.back(), money.Plural()});
  }
  made.push_back(std::move(moneys));
  return made.back();
}

bool SeriesMoney::HasCode(std::string_view text) const { return EqualsIgnoringCase(text, code); }

const SeriesMoney& PriceSeries::MoneyOf(int year) const {
  // moneys must not be empty; a year before every first year gets the first money.
  const SeriesMoney* money = &moneys.front();
  for (const SeriesMoney& m : moneys) {
    if (m.first_year <= year) money = &m;
  }
  return *money;
}

const PriceSeries* SeriesOfMoney(std::string_view code) {
  for (const PriceSeries& series : AllPriceSeries()) {
    for (const SeriesMoney& money : series.moneys) {
      if (money.HasCode(code)) return &series;
    }
  }
  return nullptr;
}

const PriceSeries* SeriesOfCountry(std::string_view code) {
  for (const PriceSeries& series : AllPriceSeries()) {
    if (EqualsIgnoringCase(code, series.country_code)) return &series;
  }
  return nullptr;
}

}  // namespace kolvane
