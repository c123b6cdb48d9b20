// The settings file: ten values kept between runs in an INI file beside the executable.
#pragma once

#include <stdexcept>
#include <string>

#include "core/number_text.h"

namespace kolvane {

// The ten stored values, in the order they are read and written.
struct StoredSettings {
  Extended rate = 0;         // [Parametres] Taux
  std::string currency_name; // [Parametres] Monnaie
  std::string info_text;     // [Parametres] Valeur
  bool rounding = true;      // [Parametres] ValeurArrondie
  bool on_top = true;        // [Parametres] PremierPlan
  bool euro = true;          // [Paramètres] Euro
  bool ouverture = false;    // [Paramètres] Ouverture
  bool fermeture = false;    // [Paramètres] Fermeture
  bool point = false;        // [Paramètres] Point
  std::string tva;           // [Parametres] TVA
};

// Raised when the file cannot be written: "Impossible d'écrire dans <path>".
class ESettingsWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The running executable's path with its extension replaced by ".ini" (or ".ini" appended).
std::string SettingsPath();

// Reads the ten values; a missing file, section or key gives its default.
StoredSettings ReadSettings(const std::string& path, const Separators& seps);

// Writes the ten values; the file is replaced whole or not at all. Raises
// ESettingsWriteError when the system refuses the write.
void WriteSettings(const std::string& path, const StoredSettings& values, const Separators& seps);

}  // namespace kolvane
