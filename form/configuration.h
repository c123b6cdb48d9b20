// The configuration dialog's handler logic: the two animation switches, the decimal-key
// switch and the VAT percentage, edited in the program's SettingsState.
#pragma once

#include "core/number_text.h"
#include "form/fields.h"
#include "settings/settings_state.h"

namespace kolvane {

// The dialog's controls the handlers work on.
struct ConfigurationFields {
  TextField& Edit1;      // the VAT percentage
  CheckField& Ouvertur;  // the opening animation switched off
  CheckField& Fermetur;  // the closing animation switched off
  CheckField& Point;     // a "." keystroke stays as typed
};

// The boxes write their setting as soon as they are clicked; the VAT text is stored by OK
// alone, and only when it is a number.
class Configuration {
 public:
  Configuration(ConfigurationFields fields, SettingsState& state, const Separators& seps);

  // Loads the controls from the settings. Raises EConvertError when TVA is not a number;
  // the boxes are set by then and Edit1 keeps its text.
  void FormActivate();
  void OuverturClick();
  void FermeturClick();
  void PointClick();
  // Stores Edit1's text in TVA ("0" for an empty text). Raises EConvertError for a text that
  // is not a number, TVA then unchanged.
  void StoreVat();

 private:
  ConfigurationFields fields_;
  SettingsState& state_;
  const Separators& seps_;
};

}  // namespace kolvane
