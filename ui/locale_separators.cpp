/*
 * Reduces the locale's decimal point and group separator to their first code points.
 */
#include "ui/locale_separators.h"

namespace kolvane {
namespace {

char32_t FirstCharacter(const QString& text) {
  QList<uint> chars = text.toUcs4();
  return chars.isEmpty() ? U'\0' : static_cast<char32_t>(chars.first());
}

}  // namespace

Separators SeparatorsOf(const QLocale& locale) {
  Separators seps;
  seps.decimal = FirstCharacter(locale.decimalPoint());
  // An empty decimal point becomes '.'; the group separator may stay U'\0'.
  if (seps.decimal == U'\0') seps.decimal = U'.';
  seps.thousands = FirstCharacter(locale.groupSeparator());
  return seps;
}

}  // namespace kolvane
