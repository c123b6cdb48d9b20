#include "cli/power_amount.h"

#include "cli/messages.h"
#include "cli/power_messages.h"
#include "core/amount_text.h"

namespace kolvane {

RoughNotice::RoughNotice(const PriceSeries& series, std::FILE* err) : series_(series), err_(err) {}

void RoughNotice::Give() {
  if (given_) return;
  given_ = true;
  const std::string line = ErrorLineText(RoughYearsWarning(series_));
  std::fwrite(line.data(), 1, line.size(), err_);
}

PowerAmountConverter::PowerAmountConverter(const PriceSeries& series, int to_year, int decimals,
                                           const Separators& read, const Separators& write,
                                           RoughNotice& notice)
    : rule_(series, to_year, decimals),
      decimals_(decimals),
      read_(read),
      write_(write),
      notice_(notice) {}

PowerConverted PowerAmountConverter::Convert(std::string_view amount, int year,
                                             std::string_view code) const {
  const PriceSeries& series = rule_.series();
  if (!series.HasYear(year)) return {false, YearOutsideSeries(series, year), PowerBlame::kYear};
  if (!code.empty()) {
    switch (CheckMoneyOfYear(series, code, year)) {
      case PowerError::kNone:
        break;
      case PowerError::kNoSeries:
        return {false, NoSeriesFor(code), PowerBlame::kCurrency};
      default:
        return {false, NotMoneyOfYear(series, code, year), PowerBlame::kCurrency};
    }
  }
  const std::optional<DecimalNumber> value = ReadAmount(amount, read_);
  if (!value) return {false, {}, PowerBlame::kAmount, AmountError::kNotANumber};
  const PowerResult worth = rule_.Worth(*value, year);
  if (!worth.ok()) return {false, {}, PowerBlame::kAmount, AmountError::kBeyondExactRange};
  if (rule_.IsRough(year)) notice_.Give();
  return {true, WriteAmount(worth.value, decimals_, write_), PowerBlame::kAmount};
}

}  // namespace kolvane
