#include "cli/power_plan.h"

#include "cli/power_messages.h"

namespace kolvane {
namespace {

// The series of the country a money `name` names: nullptr for the euro; false, with the
// reason, when it names no money of a series.
bool SeriesOfName(std::string_view name, const PriceSeries*& series, std::string& problem) {
  series = nullptr;
  if (const std::string_view country = CountryOfMoney(name); !country.empty()) {
    series = SeriesOfCountry(country);
    return true;
  }
  // No country's own: the euro, which every series counts in at its end, or nothing known.
  if (FindMoney(AllPriceSeries().front().country_code, name, 9999)) return true;
  problem = FindCurrencyOrEuro(name) ? NoSeriesFor(name) : UnknownMoney(name);
  return false;
}

}  // namespace

bool AsksPurchasingPower(const CliOptions& options) {
  return options.year || options.table.year_column;
}

std::optional<PowerRequest> PlanPurchasingPower(const CliOptions& options, std::string& problem) {
  PowerRequest request;
  request.from = options.from;
  request.to = options.to;
  request.rounding = options.rounding;
  // A national money names its country, which --country, when given, must be.
  const PriceSeries* country = options.country.empty() ? nullptr : SeriesOfCountry(options.country);
  const PriceSeries* named = nullptr;
  for (const std::string* name : {&options.from, &options.to}) {
    if (name->empty()) continue;
    const PriceSeries* series = nullptr;
    if (!SeriesOfName(*name, series, problem)) return std::nullopt;
    if (!series) continue;
    for (const PriceSeries* other : {named, country}) {
      if (other && other != series) {
        problem = NeverMoneyOf(*other, *name);
        return std::nullopt;
      }
    }
    named = series;
  }
  request.series = named ? named : country ? country : &AllPriceSeries().front();
  const PriceSeries& series = *request.series;
  request.to_year = options.to_year.value_or(series.LastYear());
  for (const std::optional<int>& year : {options.year, std::optional<int>(request.to_year)}) {
    if (year && !series.HasYear(*year)) {
      problem = YearOutsideSeries(series, *year);
      return std::nullopt;
    }
  }
  request.to_money = options.to.empty()
                         ? &MoneyOfYear(series.country_code, request.to_year)
                         : FindMoney(series.country_code, options.to, request.to_year);
  return request;
}

}  // namespace kolvane
