#include "cli/power_amount.h"

#include <algorithm>

#include "cli/output_stream.h"
#include "cli/power_messages.h"
#include "core/amount_text.h"

namespace kolvane {
namespace {

// Whether `code` is the euro's, in any case: the one money every series shares.
bool IsEuroCode(std::string_view code) {
  return code.size() == 3 && (code[0] | 0x20) == 'e' && (code[1] | 0x20) == 'u' &&
         (code[2] | 0x20) == 'r';
}

}  // namespace

PowerBlame PowerConverted::blame() const {
  switch (failure) {
    case PowerFailure::kYearOutsideSeries:
      return PowerBlame::kYear;
    case PowerFailure::kTargetYearOutsideSeries:
    case PowerFailure::kNoSeries:
    case PowerFailure::kNotMoneyOfYear:
    case PowerFailure::kNotTargetMoney:
      return PowerBlame::kCurrency;
    case PowerFailure::kNone:
    case PowerFailure::kAmount:
      break;
  }
  return PowerBlame::kAmount;
}

RoughNotice::RoughNotice(std::FILE* err) : err_(err) {}

void RoughNotice::Give(const PriceSeries& series) {
  if (std::find(given_.begin(), given_.end(), &series) != given_.end()) return;
  given_.push_back(&series);
  Complain(err_, RoughYearsWarning(series));
}

PowerAmountConverter::PowerAmountConverter(const PriceSeries& series, int to_year, int decimals,
                                           const Separators& read, const Separators& write,
                                           RoughNotice& notice)
    : series_(series),
      to_year_(to_year),
      decimals_(decimals),
      to_code_(series.MoneyOf(to_year).code),
      read_(read),
      write_(write),
      notice_(notice),
      rules_(AllPriceSeries().size()) {}

const PurchasingPower* PowerAmountConverter::RuleOf(const PriceSeries& series) const {
  if (!series.HasYear(to_year_)) return nullptr;
  std::optional<PurchasingPower>& rule = rules_[&series - AllPriceSeries().data()];
  if (!rule) rule.emplace(series, to_year_, decimals_);
  return &*rule;
}

PowerConverted PowerAmountConverter::Convert(std::string_view amount, int year,
                                             std::string_view code) const {
  // A national currency names its country; the euro, or no currency, is of the default's.
  const PriceSeries* series = &series_;
  if (!code.empty() && !IsEuroCode(code)) {
    series = SeriesOfMoney(code);
    if (!series) return {{}, PowerFailure::kNoSeries, AmountError::kNone, nullptr, year};
  }
  if (!series->HasYear(year)) {
    return {{}, PowerFailure::kYearOutsideSeries, AmountError::kNone, series, year};
  }
  if (!code.empty() && CheckMoneyOfYear(*series, code, year) != PowerError::kNone) {
    return {{}, PowerFailure::kNotMoneyOfYear, AmountError::kNone, series, year};
  }
  const PurchasingPower* rule = RuleOf(*series);
  if (!rule)
    return {{}, PowerFailure::kTargetYearOutsideSeries, AmountError::kNone, series, to_year_};
  if (series != &series_ && !series->MoneyOf(to_year_).HasCode(to_code_)) {
    return {{}, PowerFailure::kNotTargetMoney, AmountError::kNone, series, to_year_};
  }
  const std::optional<DecimalNumber> value = ReadAmount(amount, read_);
  if (!value) return {{}, PowerFailure::kAmount, AmountError::kNotANumber, series, year};
  const PowerResult worth = rule->Worth(*value, year);
  if (!worth.ok()) return {{}, PowerFailure::kAmount, AmountError::kBeyondExactRange, series, year};
  if (rule->IsRough(year)) notice_.Give(*series);
  return {WriteAmount(worth.value, decimals_, write_), PowerFailure::kNone, AmountError::kNone,
          series, year};
}

}  // namespace kolvane
