/*
 * Reads the decimal point and group separator from Qt and keeps only the first character of each.
 * A separator that Qt gives as an empty string takes its fallback instead.
 */
#include "locale/system_separators.h"

#include <QLocale>
#include <QString>

namespace kolvane {
namespace {

char32_t FirstCharacter(const QString& item, char32_t fallback) {
  const QList<uint> chars = item.toUcs4();
  return chars.isEmpty() ? fallback : static_cast<char32_t>(chars.first());
}

}  // namespace

Separators SeparatorsOf(const QLocale& locale) {
  return {FirstCharacter(locale.decimalPoint(), U'.'),
          FirstCharacter(locale.groupSeparator(), U'\0')};
}

Separators SystemSeparators() { return SeparatorsOf(QLocale::system()); }

}  // namespace kolvane
