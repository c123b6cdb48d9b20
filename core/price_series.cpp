#include "core/price_series.h"

#include <deque>
#include <algorithm>
#include <string>
#include <vector>

#include "core/amount_text.h"
#include "core/money_table.h"

namespace kolvane {
namespace {

// Whether `text` is `code` (upper case) in any case.
bool IsCode(std::string_view text, std::string_view code) {
  auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  if (text.size() != code.size()) return false;
  for (std::size_t i = 0; i < code.size(); ++i) {
    if (upper(text[i]) != code[i]) return false;
  }
  return true;
}

}  // namespace

std::span<const SeriesMoney> MakeSeriesMoneys(std::string_view country, int first_year) {
  // Kept for the program's life: the views point into them.
  static std::deque<std::vector<SeriesMoney>> made;
  static std::deque<std::string> texts;
  std::vector<SeriesMoney> moneys;
  for (const Money& money : MoneysOfCountry(country)) {
    texts.push_back(WriteAmount(money.UnitsPerEuro(), std::max(0, -money.UnitsPerEuro().Exponent()),
                                Separators{U'.', U'\0'}));
    moneys.push_back({std::max(money.first_year, first_year), money.Code(), money.Singular(),
                      texts.back(), money.Plural()});
  }
  made.push_back(std::move(moneys));
  return made.back();
}

bool SeriesMoney::HasCode(std::string_view text) const { return IsCode(text, code); }

const SeriesMoney& PriceSeries::MoneyOf(int year) const {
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
    if (IsCode(code, series.country_code)) return &series;
  }
  return nullptr;
}

}  // namespace kolvane
