// The settings file: the values of kSettings kept between runs in an INI file
// (settings/program_layout.h says where).
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "settings/settings_table.h"

namespace kolvane {

// Raised when the file cannot be written: "Impossible d'écrire dans <path>".
class ESettingsWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The message of ESettingsWriteError for `path`.
std::string WriteErrorMessage(const std::string& path);

// Reads the values of every row; a missing or unreadable file, section or key gives its default,
// and so does a value that does not read as its type. A rate reads with "." or "," as its
// decimal point, and one that narrows to the same 32-bit float as a legal rate (as files of the
// 32-bit version hold it) is that legal rate. The rate, the currency name and the reminder are
// then those of one row (StoredCurrency). A VAT written with the other decimal point takes the
// current one.
StoredSettings ReadSettings(const std::string& path, const Separators& seps);

// Writes the values of every row; the file is replaced whole or not at all, and its other lines are
// kept. Raises ESettingsWriteError when the system refuses the write (or the old file cannot
// be read, which the write would lose); the file is then as it was.
void WriteSettings(const std::string& path, const StoredSettings& values, const Separators& seps);

}  // namespace kolvane
