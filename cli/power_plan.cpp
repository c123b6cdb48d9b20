#include "cli/power_plan.h"

#include "cli/power_messages.h"
#include "core/purchasing_power.h"
#include "core/terminal_quote.h"

namespace kolvane {
namespace {

// The series `code` is counted in; nullptr, with the reason, when none is.
const PriceSeries* SeriesOfCode(std::string_view code, std::string& problem) {
  if (const PriceSeries* series = SeriesOfMoney(code)) return series;
  problem = FindCurrencyOrEuro(code)
                ? NoSeriesFor(code)
                : "monnaie inconnue : " + QuotedForTerminal(code) + " (voir --list)";
  return nullptr;
}

// Whether `code`, when given, was the money of `year`; the reason when not.
bool IsMoneyOf(const PriceSeries& series, std::string_view code, int year, std::string& problem) {
  if (code.empty() || CheckMoneyOfYear(series, code, year) == PowerError::kNone) return true;
  problem = NotMoneyOfYear(series, code, year);
  return false;
}

}  // namespace

bool AsksPurchasingPower(const CliOptions& options) {
  return options.year || options.table.year_column;
}

std::optional<PowerPlan> PlanPurchasingPower(const CliOptions& options, std::string& problem) {
  PowerPlan plan;
  plan.series = &AllPriceSeries().front();
  for (const std::string* code : {&options.from, &options.to}) {
    if (code->empty()) continue;
    plan.series = SeriesOfCode(*code, problem);
    if (!plan.series) return std::nullopt;
  }
  const PriceSeries& series = *plan.series;
  plan.to_year = options.to_year.value_or(series.LastYear());
  for (const std::optional<int>& year : {options.year, std::optional<int>(plan.to_year)}) {
    if (year && !series.HasYear(*year)) {
      problem = YearOutsideSeries(series, *year);
      return std::nullopt;
    }
  }
  if (options.year && !IsMoneyOf(series, options.from, *options.year, problem)) {
    return std::nullopt;
  }
  if (!IsMoneyOf(series, options.to, plan.to_year, problem)) return std::nullopt;
  plan.to = FindCurrencyOrEuro(series.MoneyOf(plan.to_year).code);
  plan.decimals = RoundingDecimals(options.rounding, *plan.to);
  return plan;
}

}  // namespace kolvane
