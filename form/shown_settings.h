// Each setting of kSettings where the running program keeps it: in SettingsState (its
// state), or in the control of the window that shows it (shown).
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

// The row's value in the state or in the control that shows it.
SettingValue StateOrShownValue(const ShownSettingFields& shown, const SettingsState& state,
                               const SettingRow& row);

// Sets it there. A value set into a control goes through its setter, so the control's change
// event runs as for any value set from code, and what it raises is raised here.
void SetStateOrShownValue(ShownSettingFields& shown, SettingsState& state, const SettingRow& row,
                          const SettingValue& value);

}  // namespace kolvane
