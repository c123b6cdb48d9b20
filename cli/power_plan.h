// What a purchasing-power command line asks for, checked against the price series.
#pragma once

#include <optional>
#include <string>

#include "cli/arguments.h"
#include "core/price_series.h"
#include "core/text_conversion.h"

namespace kolvane {

// Whether the options ask for the worth of amounts in another year's money.
bool AsksPurchasingPower(const CliOptions& options);

struct PowerPlan {
  // The series of FROM's or TO's national money; else --country's, else France's.
  const PriceSeries* series = nullptr;
  int to_year = 0;               // --to-year, or the series' last year
  const Currency* to = nullptr;  // the money of to_year
  int decimals = 2;              // of the results
};

// The plan, or in `problem` the French reason the command line cannot be answered: a year
// outside the series, a currency without a series, or of another country than --country or
// than the other currency, or one that was not the money of its year.
std::optional<PowerPlan> PlanPurchasingPower(const CliOptions& options, std::string& problem);

}  // namespace kolvane
