// The settings kept between runs, one row each: where the file keeps it, how it reads, its
// default, its member in StoredSettings and where the running program keeps it. One word
// each: stored (in the file, and StoredSettings, the values as the file gives and takes
// them), state (SettingsState, in memory while the program runs), shown (by a control of the
// main window instead of the state). The rows drive the file's reading and
// writing and the main window's loading and saving, in their order.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "core/currency_table.h"
#include "core/number_text.h"
#include "settings/settings_state.h"

namespace kolvane {

// The values of the rows, as the settings file gives them and takes them.
struct StoredSettings {
  Extended rate = 0;
  std::string currency_name;
  std::string info_text;
  bool rounding = true;
  bool on_top = true;
  bool euro = true;
  bool ouverture = false;
  bool fermeture = false;
  bool point = false;
  std::string tva;
  // The row the rate, the currency name and the reminder come from, once ReadSettings has
  // chosen it; no row of the file.
  const Currency* currency = nullptr;
};

enum class SettingKind {
  // An Extended written by NumberToText. The default is the legal rate of DefaultCurrency();
  // a value that narrows to the same 32-bit float as a legal rate is that rate.
  kRate,
  // A text kept as it stands.
  kText,
  // A number kept as a text; the default, a number with a "." decimal point, is written
  // under the separators of the read.
  kNumberText,
  // A flag kept as an integer: true unless 0; an integer that does not read gives the
  // default, "1" or "0".
  kFlag,
};

// A setting that the main window shows in one of its controls instead of keeping it in
// SettingsState: the currency's name and the rate's reminder (texts), the rounding (a flag).
// Which control shows which is the window's business.
enum class ShownSetting { kCurrencyName, kRateReminder, kRounding };

using SettingValue = std::variant<Extended, std::string, bool>;
using StoredField =
    std::variant<Extended StoredSettings::*, std::string StoredSettings::*, bool StoredSettings::*>;
using StateField = std::variant<Extended SettingsState::*, std::string SettingsState::*,
                                bool SettingsState::*, ShownSetting>;

struct SettingRow {
  std::string_view section;
  std::string_view key;
  SettingKind kind;
  std::string_view default_text;
  StoredField stored;  // its value in StoredSettings
  StateField state;    // its member in SettingsState, or the control that shows it
};

// Two sections whose names differ only by an accent; each key lives in one of them.
inline constexpr std::string_view kPlainSection = "Parametres";
inline constexpr std::string_view kAccentedSection = "Paramètres";

// The rate, the currency name and the reminder have no default of their own: ReadSettings
// takes all three from one row of the currency table, DefaultCurrency() when the file names
// none (settings/stored_currency.h).
inline constexpr SettingRow kSettings[] = {
    {kPlainSection, "Taux", SettingKind::kRate, "", &StoredSettings::rate, &SettingsState::Taux},
    {kPlainSection, "Monnaie", SettingKind::kText, "", &StoredSettings::currency_name,
     ShownSetting::kCurrencyName},
    {kPlainSection, "Valeur", SettingKind::kText, "", &StoredSettings::info_text,
     ShownSetting::kRateReminder},
    {kPlainSection, "ValeurArrondie", SettingKind::kFlag, "1", &StoredSettings::rounding,
     ShownSetting::kRounding},
    {kPlainSection, "PremierPlan", SettingKind::kFlag, "1", &StoredSettings::on_top,
     &SettingsState::PremierPlan},
    {kAccentedSection, "Euro", SettingKind::kFlag, "1", &StoredSettings::euro,
     &SettingsState::Euro},
    {kAccentedSection, "Ouverture", SettingKind::kFlag, "0", &StoredSettings::ouverture,
     &SettingsState::Ouverture},
    {kAccentedSection, "Fermeture", SettingKind::kFlag, "0", &StoredSettings::fermeture,
     &SettingsState::Fermeture},
    {kAccentedSection, "Point", SettingKind::kFlag, "0", &StoredSettings::point,
     &SettingsState::Point},
    {kPlainSection, "TVA", SettingKind::kNumberText, "19.6", &StoredSettings::tva,
     &SettingsState::TVA},
};

// The alternative of SettingValue a kind holds.
constexpr std::size_t ValueIndex(SettingKind kind) {
  switch (kind) {
    case SettingKind::kRate:
      return 0;
    case SettingKind::kText:
    case SettingKind::kNumberText:
      return 1;
    case SettingKind::kFlag:
      return 2;
  }
  return 0;
}

// Every row's fields hold the value of its kind; a shown setting is a text or a flag.
constexpr bool RowsAgree() {
  for (const SettingRow& row : kSettings) {
    const std::size_t index = ValueIndex(row.kind);
    if (row.stored.index() != index) return false;
    const bool shown = std::holds_alternative<ShownSetting>(row.state);
    if (shown ? row.kind == SettingKind::kRate : row.state.index() != index) return false;
  }
  return true;
}
static_assert(RowsAgree(), "a settings row's fields do not hold its kind");

// The row's value in `values`, and the value set there.
SettingValue StoredValue(const StoredSettings& values, const SettingRow& row);
void SetStoredValue(StoredSettings& values, const SettingRow& row, const SettingValue& value);

// For a row kept in SettingsState rather than shown by a control: its value there, and the
// value set there.
SettingValue StateValue(const SettingsState& state, const SettingRow& row);
void SetStateValue(SettingsState& state, const SettingRow& row, const SettingValue& value);

}  // namespace kolvane
