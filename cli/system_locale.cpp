/*
 * Reads the system locale through Qt and keeps only the first code point of its decimal point and
 * its group separator, so a separator of several characters is cut to its first.
 */
#include "cli/system_locale.h"

#include <QLocale>
#include <QString>

namespace kolvane {
namespace {

char32_t FirstCharacter(const QString& item, char32_t fallback) {
  const QList<uint> chars = item.toUcs4();
  return chars.isEmpty() ? fallback : static_cast<char32_t>(chars.first());
}

}  // namespace

Separators SystemSeparators() {
  const QLocale locale = QLocale::system();
  return {FirstCharacter(locale.decimalPoint(), U'.'),
          FirstCharacter(locale.groupSeparator(), U'\0')};
}

}  // namespace kolvane
