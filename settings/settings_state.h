// The settings shared by the main window and the configuration dialog.
#pragma once

#include <string>

#include "settings/conversion_state.h"

namespace kolvane {

// One instance lives for the whole process, owned by the program's start-up and passed to
// both windows. Taux and Euro come from ConversionState (Taux 0, Euro true before the file
// is read).
struct SettingsState : ConversionState {
  bool Ouverture = false;  // the opening animation is switched off
  bool Fermeture = false;  // the closing animation is switched off
  bool Point = false;      // a "." keystroke stays as typed
  std::string TVA;         // the VAT percentage, as text
  // "Fenêtre en 1er plan": the window asks to stay above the others. The main window's box
  // shows it where the platform can keep a window on top; elsewhere it is kept as read.
  bool PremierPlan = true;
};

}  // namespace kolvane
