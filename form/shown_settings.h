// Where the running program holds each setting of kSettings: in SettingsState, or in the
// control of the window that shows it.
#pragma once

#include "form/fields.h"
#include "settings/settings_state.h"
#include "settings/settings_table.h"

namespace kolvane {

// The controls that show the ShownSetting rows: the window binds its own, tests plain
// holders.
struct ShownSettingFields {
  TextField& currency_name;  // kCurrencyName
  TextField& rate_reminder;  // kRateReminder
  CheckField& rounding;      // kRounding
};

// The row's value where the program holds it.
SettingValue HeldValue(const ShownSettingFields& shown, const SettingsState& state,
                       const SettingRow& row);

// Sets it there. A value set into a control goes through its setter, so the control's change
// event runs as for any value set from code, and what it raises is raised here.
void SetHeldValue(ShownSettingFields& shown, SettingsState& state, const SettingRow& row,
                  const SettingValue& value);

}  // namespace kolvane
