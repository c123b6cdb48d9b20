#include "core/price_series.h"

namespace kolvane {

bool SeriesMoney::HasCode(std::string_view text) const {
  auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  if (text.size() != code.size()) return false;
  for (std::size_t i = 0; i < code.size(); ++i) {
    if (upper(text[i]) != code[i]) return false;
  }
  return true;
}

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

}  // namespace kolvane
