/*
 * StoredCurrency searches the window's currency rows by name, then by exact rate, before falling
 * back to DefaultCurrency. SetStoredCurrency copies the chosen row's values and address into
 * StoredSettings.
 */
#include "settings/stored_currency.h"

#include <string>

namespace kolvane {

const Currency& StoredCurrency(std::string_view name, Extended rate) {
  const auto rows = WindowCurrencies();
  for (const Currency& row : rows) {
    // An empty name matches no row, so a file without a currency name falls through to the rate
    // search.
    if (!name.empty() && row.name == name) return row;
  }
  for (const Currency& row : rows) {
    if (row.rate == rate) return row;
  }
  return DefaultCurrency();
}

void SetStoredCurrency(StoredSettings& values, const Currency& row) {
  values.rate = row.rate;
  values.currency_name = std::string(row.name);
  values.info_text = InfoText(row);
  values.currency = &row;
}

}  // namespace kolvane
