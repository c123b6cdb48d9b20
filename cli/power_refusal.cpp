#include "cli/power_refusal.h"

#include "cli/power_messages.h"
#include "cli/refusal_text.h"

namespace kolvane {

std::string PowerRefusalText(const PowerConverted& result, std::string_view amount,
                             std::string_view code, std::string_view to_code) {
  switch (result.failure) {
    case PowerFailure::kNone:
    case PowerFailure::kAmount:
      break;
    case PowerFailure::kYearOutsideSeries:
    case PowerFailure::kTargetYearOutsideSeries:
      return YearOutsideSeries(*result.series, result.year);
    case PowerFailure::kNoSeries:
      return NoSeriesFor(code);
    case PowerFailure::kNotMoneyOfYear:
      return NotMoneyOfYear(*result.series, code, result.year);
    case PowerFailure::kNotTargetMoney:
      return NotMoneyOfYear(*result.series, to_code, result.year);
  }
  return RefusalText(result.amount_error, amount);
}

}  // namespace kolvane
