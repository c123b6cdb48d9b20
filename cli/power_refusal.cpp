/*
 * Turns a failed purchasing-power conversion into its French reason. PowerRefusalText answers the
 * year, series and money failures with the texts of power_messages. It leaves amount failures and
 * kNone to WorthRefusalText, which reuses the plain converter's wording for text that is no number
 * and states the digit limits for amounts too large.
 */
#include "cli/power_refusal.h"

#include "cli/power_messages.h"
#include "cli/refusal_text.h"
#include "core/terminal_quote.h"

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
      // The wrong money is named by `to_code` and checked against the money of result.year.
      return NotMoneyOfYear(*result.series, to_code, result.year);
    case PowerFailure::kNotTargetMoney:
      return NeverMoneyOf(*result.series, to_code);
  }
  return WorthRefusalText(result.worth_error, amount);
}

std::string WorthRefusalText(WorthError error, std::string_view text) {
  switch (error) {
    case WorthError::kNotANumber:
      return RefusalText(AmountError::kNotANumber, text);
    case WorthError::kBeyondLimits:
      return QuotedForTerminal(text) + " est hors des limites du calcul (au plus " +
             std::to_string(kWorthMostIntegerDigits) + " chiffres avant la virgule et " +
             std::to_string(kWorthMostDecimals) + " décimales)";
    case WorthError::kNone:
    case WorthError::kYearOutsideSeries:
    case WorthError::kTargetYearOutsideSeries:
      break;
  }
  // Reached for kNone and both year errors, which PowerRefusalText answers before it gets here, so
  // the text is shown quoted with no reason.
  return QuotedForTerminal(text) + " : aucune erreur";
}

}  // namespace kolvane
