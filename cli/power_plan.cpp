#include "cli/power_plan.h"

#include "cli/power_messages.h"
#include "core/purchasing_power.h"
#include "core/terminal_quote.h"

namespace kolvane {
namespace {

// The series a national currency `code` names: nullptr for the euro; false, with the
// reason, when it names none.
bool SeriesOfCode(std::string_view code, const PriceSeries*& series, std::string& problem) {
  const Currency* currency = FindCurrencyOrEuro(code);
  if (!currency) {
    problem = "monnaie inconnue : " + QuotedForTerminal(code) + " (voir --list)";
    return false;
  }
  series = currency->IsEuro() ? nullptr : SeriesOfMoney(code);
  if (!currency->IsEuro() && !series) problem = NoSeriesFor(code);
  return currency->IsEuro() || series;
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
  // A national currency names its country; --country names it for the euro.
  const PriceSeries* country = options.country.empty() ? nullptr : SeriesOfCountry(options.country);
  const PriceSeries* named = nullptr;
  for (const std::string* code : {&options.from, &options.to}) {
    const PriceSeries* series = nullptr;
    if (code->empty()) continue;
    if (!SeriesOfCode(*code, series, problem)) return std::nullopt;
    if (!series) continue;
    for (const PriceSeries* other : {named, country}) {
      if (other && other != series) {
        problem = NeverMoneyOf(*other, *code);
        return std::nullopt;
      }
    }
    named = series;
  }
  plan.series = named ? named : country ? country : &AllPriceSeries().front();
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
