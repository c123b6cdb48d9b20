#include "core/price_series.h"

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
