/*
 * Reads or writes a settings row wherever it lives: rows whose state names a ShownSetting go to
 * the window's control for it, and every other row goes to SettingsState through StateValue and
 * SetStateValue.
 */
#include "form/shown_settings.h"

#include <string>

namespace kolvane {
namespace {

// Any setting other than kCurrencyName maps to rate_reminder, so callers must deal with kRounding
// before calling this.
TextField& TextOf(const ShownSettingFields& shown, ShownSetting setting) {
  return setting == ShownSetting::kCurrencyName ? shown.currency_name : shown.rate_reminder;
}

}  // namespace

SettingValue StateOrShownValue(const ShownSettingFields& shown, const SettingsState& state,
                               const SettingRow& row) {
  const auto* setting = std::get_if<ShownSetting>(&row.state);
  if (!setting) return StateValue(state, row);
  if (*setting == ShownSetting::kRounding) return shown.rounding.Checked();
  return TextOf(shown, *setting).Text();
}

void SetStateOrShownValue(ShownSettingFields& shown, SettingsState& state, const SettingRow& row,
                          const SettingValue& value) {
  const auto* setting = std::get_if<ShownSetting>(&row.state);
  if (!setting)
    SetStateValue(state, row, value);
  else if (*setting == ShownSetting::kRounding)
    shown.rounding.SetChecked(std::get<bool>(value));
  else
    TextOf(shown, *setting).SetText(std::get<std::string>(value));
}

}  // namespace kolvane
