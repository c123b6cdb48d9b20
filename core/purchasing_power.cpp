/*
 * Works out what an amount of one year's money is worth in another year's money by one price
 * series. Results go through the worth path built from the two years' fixed worths in euros.
 * CheckMoneyOfYear tells a caller, before conversion, whether a currency code suits a year.
 * WorthInYear checks the target year, because the PurchasingPower constructor assumes it is held.
 */
#include "core/purchasing_power.h"

#include <optional>

#include "core/worth_conversion.h"

namespace kolvane {

// The year is checked first, so kNotMoneyOfYear and kNoSeries are only told apart for years the
// series holds.
PowerError CheckMoneyOfYear(const PriceSeries& series, std::string_view code, int year) {
  if (!series.HasYear(year)) return PowerError::kYearOutsideSeries;
  if (series.MoneyOf(year).HasCode(code)) return PowerError::kNone;
  // The code names some money of this series but not that year's, for example the mark asked for a
  // year counted in euros.
  for (const SeriesMoney& money : series.moneys) {
    if (money.HasCode(code)) return PowerError::kNotMoneyOfYear;
  }
  return PowerError::kNoSeries;
}

PurchasingPower::PurchasingPower(const PriceSeries& series, int to_year, int decimals)
    : series_(&series), to_year_(to_year), decimals_(decimals) {}

PowerResult PurchasingPower::Worth(const DecimalNumber& amount, int from_year) const {
  if (!series_->HasYear(from_year)) return {{}, PowerError::kYearOutsideSeries};
  // Each year's fixed worth in euros, read with the same separators as the published values.
  auto units = [this](int year) {
    return *ReadNumber(series_->MoneyOf(year).units_per_euro, Separators{U'.', U'\0'});
  };
  std::optional<DecimalNumber> value =
      WorthPathOfUnits(*series_, units(from_year), from_year, units(to_year_), to_year_, decimals_)
          .Convert(amount);
  // An empty result from the path's conversion becomes kBeyondExact.
  if (!value) return {{}, PowerError::kBeyondExact};
  return {std::move(*value), PowerError::kNone};
}

bool PurchasingPower::IsRough(int from_year) const {
  // A result is rough when either end uses a rough year's index, so a target year before
  // rough_before makes every result rough.
  return from_year < series_->rough_before || to_year_ < series_->rough_before;
}

PowerResult WorthInYear(const PriceSeries& series, const DecimalNumber& amount, int from_year,
                        int to_year, int decimals) {
  // Only to_year is checked here; Worth checks from_year itself.
  if (!series.HasYear(to_year)) return {{}, PowerError::kYearOutsideSeries};
  return PurchasingPower(series, to_year, decimals).Worth(amount, from_year);
}

}  // namespace kolvane
