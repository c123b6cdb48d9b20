#include "core/purchasing_power.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "core/decimal.h"

namespace kolvane {
namespace {

constexpr Separators kPublished{U'.', U'\0'};

DecimalNumber Published(std::string_view text) {
  std::optional<DecimalNumber> number = ReadNumber(text, kPublished);
  if (!number) throw std::logic_error("unreadable price series value");
  return *number;
}

// a × b, exact: the series' values have few decimals, well within what RoundedRatio keeps.
DecimalNumber Product(const DecimalNumber& a, const DecimalNumber& b) {
  const int decimals = -std::min(0, a.Exponent() + b.Exponent());
  std::optional<DecimalNumber> product = RoundedRatio(a, b, DecimalOne(), decimals);
  if (!product || decimals > 18) throw std::logic_error("price series value beyond exact range");
  return *product;
}

// The index of `year` counted in euros of that year's money.
DecimalNumber Factor(const PriceSeries& series, int year) {
  return Product(Published(series.IndexText(year)), Published(series.MoneyOf(year).units_per_euro));
}

}  // namespace

PowerError CheckMoneyOfYear(const PriceSeries& series, std::string_view code, int year) {
  if (!series.HasYear(year)) return PowerError::kYearOutsideSeries;
  if (series.MoneyOf(year).HasCode(code)) return PowerError::kNone;
  for (const SeriesMoney& money : series.moneys) {
    if (money.HasCode(code)) return PowerError::kNotMoneyOfYear;
  }
  return PowerError::kNoSeries;
}

PurchasingPower::PurchasingPower(const PriceSeries& series, int to_year, int decimals)
    : series_(&series), to_year_(to_year), decimals_(decimals), times_(Factor(series, to_year)) {
  over_.reserve(series.indices.size());
  for (int year = series.first_year; year <= series.LastYear(); ++year) {
    over_.push_back(Factor(series, year));
  }
}

PowerResult PurchasingPower::Worth(const DecimalNumber& amount, int from_year) const {
  if (!series_->HasYear(from_year)) return {{}, PowerError::kYearOutsideSeries};
  // amount × (index(to) × units(to)) / (index(from) × units(from)): one ratio, one rounding.
  std::optional<DecimalNumber> value =
      RoundedRatio(amount, times_, over_[from_year - series_->first_year], decimals_);
  if (!value) return {{}, PowerError::kBeyondExact};
  return {std::move(*value), PowerError::kNone};
}

bool PurchasingPower::IsRough(int from_year) const {
  return from_year < series_->rough_before || to_year_ < series_->rough_before;
}

PowerResult WorthInYear(const PriceSeries& series, const DecimalNumber& amount, int from_year,
                        int to_year, int decimals) {
  if (!series.HasYear(to_year)) return {{}, PowerError::kYearOutsideSeries};
  return PurchasingPower(series, to_year, decimals).Worth(amount, from_year);
}

}  // namespace kolvane
