#include "cli/system_locale.h"

#include <QLocale>
#include <QString>

namespace kolvane {
namespace {

char32_t FirstCharacter(const QString& item, char32_t fallback) {
  if (item.isEmpty()) return fallback;
  const char32_t c = item.toUcs4().front();
  return c;
}

}  // namespace

Separators SystemSeparators() {
  const QLocale locale = QLocale::system();
  return {FirstCharacter(locale.decimalPoint(), U'.'),
          FirstCharacter(locale.groupSeparator(), U'\0')};
}

}  // namespace kolvane
