// The table of currencies as --list shows it.
#pragma once

#include <string>

#include "core/currency_table.h"
#include "core/number_text.h"

namespace kolvane {

// One header line, then one line per currency: code, French name, rate for one euro, year
// it joined the euro, decimals of its sub-unit, in aligned columns.
std::string CurrencyListText(const Separators& seps);

}  // namespace kolvane
