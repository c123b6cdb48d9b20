// Amount texts of given years turned into the money of one year: the engine's purchasing
// power on the command line's texts.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "core/purchasing_power.h"
#include "core/text_conversion.h"

namespace kolvane {

// The warning that results use the series' rough years, written once on `err`.
class RoughNotice {
 public:
  RoughNotice(const PriceSeries& series, std::FILE* err);
  void Give();

 private:
  const PriceSeries& series_;
  std::FILE* err_;
  bool given_ = false;
};

// What an amount's failure is about: the field a table blames.
enum class PowerBlame { kAmount, kYear, kCurrency };

struct PowerConverted {
  bool ok = false;
  std::string text;  // the result, or why the year or the currency has none (French)
  PowerBlame blame = PowerBlame::kAmount;
  AmountError amount_error = AmountError::kNone;  // the failure of an amount, not yet worded
};

class PowerAmountConverter {
 public:
  // Amounts are read under `read`; results are in the money of `to_year`, rounded to
  // `decimals` and written under `write`. `notice` is given for every rough result.
  PowerAmountConverter(const PriceSeries& series, int to_year, int decimals, const Separators& read,
                       const Separators& write, RoughNotice& notice);

  // `amount` of `year`, in `code` (any case) or, when empty, in the money of that year.
  PowerConverted Convert(std::string_view amount, int year, std::string_view code) const;

 private:
  PurchasingPower rule_;
  int decimals_;
  Separators read_, write_;
  RoughNotice& notice_;
};

// Every amount of one year, in one currency: the line mode's converter.
class YearAmountConverter {
 public:
  YearAmountConverter(const PowerAmountConverter& amounts, int year, std::string_view code)
      : amounts_(amounts), year_(year), code_(code) {}

  // Appends the result of `text` to `out` when there is one; the outcome says why not.
  PowerConverted Convert(std::string_view text, std::string& out) const {
    PowerConverted result = amounts_.Convert(text, year_, code_);
    if (result.ok) out += result.text;
    return result;
  }

 private:
  const PowerAmountConverter& amounts_;
  int year_;
  std::string_view code_;
};

}  // namespace kolvane
