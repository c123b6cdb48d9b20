// What an amount of one year is worth in the money of another year: the exact worth
// conversion of both programs, beside TextConversion and through it. An amount in any money of
// a country, of a year of its price series, is turned into any money of that country for
// another year: amount × index(to) / index(from) × units per euro of the result's money /
// units per euro of the amount's money, one exact ratio computed once for the pair of years,
// rounded once, half away from zero.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/money_table.h"
#include "core/price_series.h"
#include "core/text_conversion.h"

namespace kolvane {

// Why an amount text has no worth; each program words it for its users.
enum class WorthError {
  kNone,
  kNotANumber,               // the amount text does not read (TextConversion's grammar)
  kBeyondLimits,             // the amount is outside the one set of limits below
  kYearOutsideSeries,        // the amount's year has no index in the country's series
  kTargetYearOutsideSeries,  // nor the target year
};

// The one set of limits of an amount, for the window and kolvane-convert alike: an amount
// beyond them is refused (kBeyondLimits) whichever program reads it. They bound the work and
// the text of one answer, so that an exponent typed by mistake ("1e4933") never asks for
// thousands of digits, while every amount a document holds is answered whole: 40 integer
// digits, 25 decimals. (At most kWorthMostIntegerDigits + kWorthMostDecimals digits in all.)
inline constexpr int kWorthMostIntegerDigits = 60;  // |amount| < 10^60
inline constexpr int kWorthMostDecimals = 30;       // 30 decimals at most
// The limits as TextConversion takes them.
inline constexpr AmountLimits kWorthLimits{kWorthMostIntegerDigits, kWorthMostDecimals};

// What the worth of a pair of years rests on.
struct WorthBasis {
  bool rough = false;          // an index of the series' rough years
  bool leans_on_link = false;  // the link of two tables (Germany at 1991)
};

class WorthConversion {
 public:
  // Amounts in `from` of `from_year`, results in `to` of `to_year` (both moneys of the
  // series' country), rounded to `decimals` (0 to 18), read under `read`, written under
  // `write`. Check years with Check() first: the constructor requires both in the series.
  WorthConversion(const PriceSeries& series, const Money& from, int from_year, const Money& to,
                  int to_year, int decimals, const Separators& read, const Separators& write);

  // kNone when both years are in the series; else which is not.
  static WorthError Check(const PriceSeries& series, int from_year, int to_year);

  // Appends the worth of `text` to `out` and returns kNone, or appends nothing and returns
  // why there is none. With `values`, also the amount and the result as exact decimals.
  WorthError Convert(std::string_view text, std::string& out) const;
  WorthError Convert(std::string_view text, std::string& out, ConvertedAmount& values) const;

  WorthBasis basis() const { return basis_; }
  int decimals() const { return decimals_; }

 private:
  WorthBasis basis_;
  int decimals_;
  TextConversion conversion_;
};

// The worth of `amount` (plain text, "." as point) in the money `from` (a key or a code, as
// FindMoney reads it) of `from_year`, in `to` of `to_year`, in the series of `country`,
// written under `write`: the figures a help text or a manual page quotes, computed from the
// series as it stands. nullopt when the country, a year, a money or the amount is not one the
// series answers.
std::optional<std::string> WorthExample(std::string_view country, std::string_view amount,
                                        std::string_view from, int from_year, std::string_view to,
                                        int to_year, int decimals, const Separators& write);

// The path of a worth: from_rate = index(from_year) × units per euro of `from`, to_rate =
// index(to_year) × units per euro of `to`, each exact, times the link's index of the other
// table where the years are on both sides of a series' link (then the ratio is
// index(to) / index(link) of the one table × index(link) / index(from) of the other); the
// two reduced by their common factor. Both years in the series.
ConversionPath WorthPath(const PriceSeries& series, const Money& from, int from_year,
                         const Money& to, int to_year, int decimals);

}  // namespace kolvane
