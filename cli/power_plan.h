// What a purchasing-power command line asks for, checked against the price series and the
// moneys of their countries.
#pragma once

#include <optional>
#include <string>

#include "cli/arguments.h"
#include "cli/power_amount.h"

namespace kolvane {

// Whether the options ask for the worth of amounts in another year's money.
bool AsksPurchasingPower(const CliOptions& options);

// The request, or in `problem` the French reason the command line cannot be answered: a
// year outside the series, a name that is no money, a currency without a series, moneys of
// two countries, or of another country than --country.
std::optional<PowerRequest> PlanPurchasingPower(const CliOptions& options, std::string& problem);

}  // namespace kolvane
