// The settings a window's controls show (a label's text, a check box's state), found by
// the design names the settings table gives.
#pragma once

#include <QWidget>
#include <string_view>

#include "settings/settings_table.h"

namespace kolvane {

// The value the control named `name` on `form` shows.
SettingValue ControlValue(const QWidget& form, std::string_view name);

// Shows `value` in that control through its field adapter: its change handler runs as for
// any value set from code, and its failure is raised here.
void SetControlValue(QWidget& form, std::string_view name, const SettingValue& value);

// The row's value where the program holds it: in `state`, or in a control of `form`.
SettingValue HeldValue(const QWidget& form, const SettingsState& state, const SettingRow& row);
void SetHeldValue(QWidget& form, SettingsState& state, const SettingRow& row,
                  const SettingValue& value);

}  // namespace kolvane
