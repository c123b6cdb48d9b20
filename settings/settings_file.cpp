#include "settings/settings_file.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "core/currency_table.h"
#include "settings/integer_text.h"
#include "settings/profile_file.h"
#include "settings/whole_file.h"

namespace kolvane {
namespace {

// Two sections whose names differ only by an accent; each key lives in one of them.
constexpr std::string_view kPlain = "Parametres";
constexpr std::string_view kAccented = "Paramètres";

constexpr std::string_view kDefaultCurrencyName = "Franc";
constexpr std::string_view kDefaultInfoText = "1€=6.55957 FrF";
constexpr Extended kDefaultTva = 19.6L;

Extended DefaultRate() { return FindCurrency("FRF")->rate; }

// Anything that is not an integer (decimal, or hexadecimal after "$" or "0x") gives the
// default.
std::int32_t ReadInteger(const ProfileFile& file, std::string_view section, std::string_view key,
                         std::int32_t default_value) {
  return TextToIntDef(file.ReadString(section, key, ""), default_value);
}

bool ReadBool(const ProfileFile& file, std::string_view section, std::string_view key,
              bool default_value) {
  return ReadInteger(file, section, key, default_value ? 1 : 0) != 0;
}

// Files of the 32-bit version hold the rate as a float widened to double
// ("6,55956983566284"): such a value stands for the legal rate it was rounded from.
Extended LegalRate(Extended rate) {
  if (!(std::fabs(rate) <= FLT_MAX)) return rate;
  const float narrowed = static_cast<float>(rate);
  for (const Currency& currency : WindowCurrencies()) {
    if (static_cast<float>(currency.rate) == narrowed) return currency.rate;
  }
  return rate;
}

Extended ReadRate(const ProfileFile& file, const Separators& seps) {
  const std::string text = file.ReadString(kPlain, "Taux", "");
  if (text.empty()) return DefaultRate();
  try {
    return LegalRate(ParseNumber(text, seps));
  } catch (const EConvertError&) {
    // Written under another decimal separator, say.
    return DefaultRate();
  }
}

ProfileFile LoadForReading(const std::string& path) {
  try {
    const auto bytes = ReadWholeFile(path);
    return bytes ? ProfileFile(*bytes) : ProfileFile();
  } catch (const std::system_error&) {
    return ProfileFile();
  }
}

std::string BoolText(bool value) { return value ? "1" : "0"; }

}  // namespace

std::string SettingsPath() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) throw std::system_error(error, "/proc/self/exe");
  return SettingsPathFor(executable.string());
}

std::string SettingsPathFor(std::string_view executable) {
  std::filesystem::path path(executable);
  path.replace_extension(".ini");
  return path.string();
}

std::string WriteErrorMessage(const std::string& path) {
  return "Impossible d'écrire dans " + path;
}

StoredSettings ReadSettings(const std::string& path, const Separators& seps) {
  const ProfileFile file = LoadForReading(path);
  StoredSettings values;
  values.rate = ReadRate(file, seps);
  values.currency_name = file.ReadString(kPlain, "Monnaie", kDefaultCurrencyName);
  values.info_text = file.ReadString(kPlain, "Valeur", kDefaultInfoText);
  values.rounding = ReadInteger(file, kPlain, "ValeurArrondie", 1) != 0;
  values.on_top = ReadInteger(file, kPlain, "PremierPlan", 1) != 0;
  values.euro = ReadBool(file, kAccented, "Euro", true);
  values.ouverture = ReadBool(file, kAccented, "Ouverture", false);
  values.fermeture = ReadBool(file, kAccented, "Fermeture", false);
  values.point = ReadBool(file, kAccented, "Point", false);
  // Formed now, so with the separator in force for this read.
  values.tva = file.ReadString(kPlain, "TVA", NumberToText(kDefaultTva, seps));
  return values;
}

void WriteSettings(const std::string& path, const StoredSettings& values, const Separators& seps) {
  ProfileFile file;
  try {
    const auto bytes = ReadWholeFile(path);
    if (bytes) file = ProfileFile(*bytes);
  } catch (const std::system_error&) {
    // Replacing a file we cannot read would lose its other lines.
    throw ESettingsWriteError(WriteErrorMessage(path));
  }

  file.WriteString(kPlain, "Taux", NumberToText(values.rate, seps));
  file.WriteString(kPlain, "Monnaie", values.currency_name);
  file.WriteString(kPlain, "Valeur", values.info_text);
  file.WriteString(kPlain, "ValeurArrondie", IntToText(values.rounding ? 1 : 0));
  file.WriteString(kPlain, "PremierPlan", IntToText(values.on_top ? 1 : 0));
  file.WriteString(kAccented, "Euro", BoolText(values.euro));
  file.WriteString(kAccented, "Ouverture", BoolText(values.ouverture));
  file.WriteString(kAccented, "Fermeture", BoolText(values.fermeture));
  file.WriteString(kAccented, "Point", BoolText(values.point));
  file.WriteString(kPlain, "TVA", values.tva);

  try {
    ReplaceWholeFile(path, file.Bytes());
  } catch (const std::system_error&) {
    throw ESettingsWriteError(WriteErrorMessage(path));
  }
}

}  // namespace kolvane
