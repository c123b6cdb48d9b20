// Amount texts of given years turned into the money of one year: the engine's purchasing
// power on the command line's texts.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_text.h"
#include "core/purchasing_power.h"
#include "core/text_conversion.h"

namespace kolvane {

// The warning that results use a series' rough years, written on `err` once for each series.
class RoughNotice {
 public:
  explicit RoughNotice(std::FILE* err);
  void Give(const PriceSeries& series);

 private:
  std::FILE* err_;
  std::vector<const PriceSeries*> given_;
};

// Why an amount of a year has no worth in the target year's money: a kind, worded by
// PowerRefusalText (power_refusal.h).
enum class PowerFailure {
  kNone,
  kAmount,                   // the amount itself: `amount_error` says how
  kYearOutsideSeries,        // the amount's year is not in its country's series
  kTargetYearOutsideSeries,  // the target year is not in the series of the amount's country
  kNoSeries,                 // the amount's currency has no price series
  kNotMoneyOfYear,           // the currency was not its country's money in the amount's year
  kNotTargetMoney,           // the target currency was not that country's money in its year
};

// What an amount's failure is about: the field a table blames.
enum class PowerBlame { kAmount, kYear, kCurrency };

struct PowerConverted {
  std::string text;  // the result, when ok()
  PowerFailure failure = PowerFailure::kNone;
  AmountError amount_error = AmountError::kNone;  // with kAmount
  const PriceSeries* series = nullptr;            // the series of the amount's country
  int year = 0;  // the year the failure is about: the amount's, or the target's

  bool ok() const { return failure == PowerFailure::kNone; }
  PowerBlame blame() const;
};

class PowerAmountConverter {
 public:
  // Amounts are read under `read`; results are in the money of `to_year` of `series`, rounded
  // to `decimals` and written under `write`. `series` is the series of amounts whose currency
  // names no country (the euro, or none given); a national currency names its own. `notice`
  // is given for every rough result.
  PowerAmountConverter(const PriceSeries& series, int to_year, int decimals, const Separators& read,
                       const Separators& write, RoughNotice& notice);

  // `amount` of `year`, in `code` (any case) or, when empty, in the money of that year.
  PowerConverted Convert(std::string_view amount, int year, std::string_view code) const;

  int to_year() const { return to_year_; }
  // The money of the results: the target year's money in the series of amounts whose
  // currency names no country.
  std::string_view to_code() const { return to_code_; }

 private:
  // The rule of `series`, made the first time an amount of its country comes; nullptr when
  // the series does not hold the target year.
  const PurchasingPower* RuleOf(const PriceSeries& series) const;

  const PriceSeries& series_;
  int to_year_;
  int decimals_;
  std::string_view to_code_;
  Separators read_, write_;
  RoughNotice& notice_;
  mutable std::vector<std::optional<PurchasingPower>> rules_;  // by place in AllPriceSeries()
};

// Every amount of one year, in one currency: the line mode's converter.
class YearAmountConverter {
 public:
  YearAmountConverter(const PowerAmountConverter& amounts, int year, std::string_view code)
      : amounts_(amounts), year_(year), code_(code) {}

  // Appends the result of `text` to `out` when there is one; the outcome says why not.
  PowerConverted Convert(std::string_view text, std::string& out) const {
    PowerConverted result = amounts_.Convert(text, year_, code_);
    if (result.ok()) out += result.text;
    return result;
  }
  std::string_view code() const { return code_; }
  std::string_view to_code() const { return amounts_.to_code(); }

 private:
  const PowerAmountConverter& amounts_;
  int year_;
  std::string_view code_;
};

}  // namespace kolvane
