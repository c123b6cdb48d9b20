// What an amount of one year is worth in the money of another year, by a price series:
// amount × index(to) / index(from), each money counted at its fixed worth in euros, computed
// on exact decimals and rounded once. (The worth conversion, worth_conversion.h, replaces it:
// this is its old form, on the money of each year, kept for the callers not yet moved.)
#pragma once

#include <string_view>

#include "core/number_text.h"
#include "core/price_series.h"

namespace kolvane {

// Why an amount has no worth in another year.
enum class PowerError {
  kNone,
  kYearOutsideSeries,  // a year the series holds no index for
  kNoSeries,           // a currency no price series counts in
  kNotMoneyOfYear,     // a currency that was not the money of the series' country that year
  kBeyondExact,        // an amount beyond exact arithmetic
};

struct PowerResult {
  DecimalNumber value;  // when `error` is kNone
  PowerError error = PowerError::kNone;

  bool ok() const { return error == PowerError::kNone; }
};

// kNone when `code` (any case) was the money of `series`'s country in `year`; else why not.
PowerError CheckMoneyOfYear(const PriceSeries& series, std::string_view code, int year);

// The worth of many amounts in the money of one year, the factors of every year computed
// once.
class PurchasingPower {
 public:
  // Results are in the money of `to_year`, which the series must hold, rounded half away
  // from zero to `decimals` decimals (0 to 18).
  PurchasingPower(const PriceSeries& series, int to_year, int decimals);

  // `amount`, in the money of `from_year`, in the money of the target year.
  PowerResult Worth(const DecimalNumber& amount, int from_year) const;

  const PriceSeries& series() const { return *series_; }
  int to_year() const { return to_year_; }
  // Whether a result from `from_year` uses an index of the series' rough years.
  bool IsRough(int from_year) const;

 private:
  const PriceSeries* series_;
  int to_year_;
  int decimals_;
};

// The one amount's worth: kYearOutsideSeries when either year is outside the series.
PowerResult WorthInYear(const PriceSeries& series, const DecimalNumber& amount, int from_year,
                        int to_year, int decimals);

}  // namespace kolvane
