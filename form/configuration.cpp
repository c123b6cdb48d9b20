/*
 * Ties the configuration dialog's controls to SettingsState: check boxes write through on each
 * click, FormActivate loads every control, and StoreVat writes the VAT text only after ParseNumber
 * accepts it.
 */
#include "form/configuration.h"

#include <string>

namespace kolvane {

Configuration::Configuration(ConfigurationFields fields, SettingsState& state,
                             const Separators& seps)
    : fields_(fields), state_(state), seps_(seps) {}

void Configuration::FormActivate() {
  fields_.Ouvertur.SetChecked(state_.Ouverture);
  fields_.Fermetur.SetChecked(state_.Fermeture);
  fields_.Point.SetChecked(state_.Point);
  // TVA is parsed and written again with two decimals under the current separators.
  fields_.Edit1.SetText(FormatNumber("0.00", ParseNumber(state_.TVA, seps_), seps_));
}

void Configuration::OuverturClick() { state_.Ouverture = fields_.Ouvertur.Checked(); }

void Configuration::FermeturClick() { state_.Fermeture = fields_.Fermetur.Checked(); }

void Configuration::PointClick() { state_.Point = fields_.Point.Checked(); }

void Configuration::StoreVat() {
  const std::string typed = fields_.Edit1.Text();
  if (!typed.empty()) ParseNumber(typed, seps_);  // a text that is no number is not stored
  state_.TVA = typed.empty() ? std::string("0") : typed;
}

}  // namespace kolvane
