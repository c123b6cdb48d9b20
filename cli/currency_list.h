// The table of currencies as --list shows it.
#pragma once

#include <string>

#include "core/currency_table.h"
#include "core/number_text.h"

namespace kolvane {

// The legal rate with its six significant figures ("340.750"), `decimal` as the point.
std::string RateText(const Currency& currency, char32_t decimal);

// One header line, then one line per currency: code, French name, rate for one euro, year
// it joined the euro, decimals of its sub-unit, in aligned columns.
std::string CurrencyListText(const Separators& seps);

}  // namespace kolvane
