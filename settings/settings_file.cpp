#include "settings/settings_file.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "core/currency_table.h"
#include "core/utf8.h"
#include "settings/integer_text.h"
#include "settings/profile_file.h"
#include "settings/stored_currency.h"
#include "settings/whole_file.h"

namespace kolvane {
namespace {

// Anything that is not an integer (decimal, or hexadecimal after "$" or "0x") gives the
// default.
bool ReadFlag(const ProfileFile& file, const SettingRow& row) {
  const std::int32_t default_value = row.default_text == "0" ? 0 : 1;
  return TextToIntDef(file.ReadString(row.section, row.key, ""), default_value) != 0;
}

bool ReadsAsNumber(const std::string& text, const Separators& seps) {
  try {
    ParseNumber(text, seps);
    return true;
  } catch (const EConvertError&) {
    return false;
  }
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

// A rate written under either decimal separator, as a file from a session under another
// language holds it; nullopt when it reads under neither.
std::optional<Extended> ReadEitherPoint(const std::string& text, const Separators& seps) {
  for (const Separators& either : {seps, Separators{U'.', U'\0'}, Separators{U',', U'\0'}}) {
    try {
      return ParseNumber(text, either);
    } catch (const EConvertError&) {
    }
  }
  return std::nullopt;
}

Extended ReadRate(const ProfileFile& file, const SettingRow& row, const Separators& seps) {
  const Extended default_rate = DefaultCurrency().rate;
  const std::string text = file.ReadString(row.section, row.key, "");
  if (text.empty()) return default_rate;
  return LegalRate(ReadEitherPoint(text, seps).value_or(default_rate));
}

// A number text written under the other decimal separator ("19.6" read under ",") takes the
// current one, so that what reads it now reads it; any other text stays as it is.
std::string InCurrentSeparator(const std::string& text, const Separators& seps) {
  if (ReadsAsNumber(text, seps)) return text;
  const std::string decimal = Utf8(seps.decimal);
  for (const char other : {'.', ','}) {
    if (static_cast<char32_t>(other) == seps.decimal) continue;
    std::string converted;
    for (const char c : text) {
      if (c == other)
        converted += decimal;
      else
        converted += c;
    }
    if (ReadsAsNumber(converted, seps)) return converted;
  }
  return text;
}

SettingValue ReadValue(const ProfileFile& file, const SettingRow& row, const Separators& seps) {
  switch (row.kind) {
    case SettingKind::kRate:
      return ReadRate(file, row, seps);
    case SettingKind::kText:
      return file.ReadString(row.section, row.key, row.default_text);
    case SettingKind::kNumberText: {
      // Formed now, so with the separator in force for this read.
      const Extended number = ParseNumber(row.default_text, Separators{U'.', U'\0'});
      return InCurrentSeparator(file.ReadString(row.section, row.key, NumberToText(number, seps)),
                                seps);
    }
    case SettingKind::kFlag:
      return ReadFlag(file, row);
  }
  throw std::logic_error("a setting of no kind");
}

std::string ValueText(const SettingValue& value, const Separators& seps) {
  if (const auto* rate = std::get_if<Extended>(&value)) return NumberToText(*rate, seps);
  if (const auto* flag = std::get_if<bool>(&value)) return IntToText(*flag ? 1 : 0);
  return std::get<std::string>(value);
}

ProfileFile LoadForReading(const std::string& path) {
  try {
    const auto bytes = ReadWholeFile(path);
    return bytes ? ProfileFile(*bytes) : ProfileFile();
  } catch (const std::system_error&) {
    return ProfileFile();
  }
}

}  // namespace

std::string WriteErrorMessage(const std::string& path) {
  return "Impossible d'écrire dans " + path;
}

StoredSettings ReadSettings(const std::string& path, const Separators& seps) {
  const ProfileFile file = LoadForReading(path);
  StoredSettings values;
  for (const SettingRow& row : kSettings) SetStoredValue(values, row, ReadValue(file, row, seps));
  // The name as the file has it, empty when it has none.
  SetStoredCurrency(values, StoredCurrency(values.currency_name, values.rate));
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

  for (const SettingRow& row : kSettings)
    file.WriteString(row.section, row.key, ValueText(StoredValue(values, row), seps));

  try {
    ReplaceWholeFile(path, file.Bytes());
  } catch (const std::system_error&) {
    throw ESettingsWriteError(WriteErrorMessage(path));
  }
}

}  // namespace kolvane
