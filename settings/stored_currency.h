// The currency a settings file stands for. The rate, the currency's name and the rate's
// reminder always come from one row of the currency table, however the file's values
// disagree (a hand-edited file, a rate that did not read).
#pragma once

#include <string_view>

#include "core/currency_table.h"
#include "settings/settings_table.h"

namespace kolvane {

// The window's row a file names: the row whose name is `name` (the file's currency name, empty
// when it has none); else the row whose legal rate is `rate`; else the franc's.
const Currency& StoredCurrency(std::string_view name, Extended rate);

// The rate, the currency name and the reminder of `values`, and its row, from `row`.
void SetStoredCurrency(StoredSettings& values, const Currency& row);

}  // namespace kolvane
