#include "ui/accessibility/spoken_text.h"

#include <string>

namespace kolvane {
namespace {

QString FromChar(char32_t c) { return QString::fromUcs4(&c, 1); }

// French puts the plural from 2 on: "1,5 franc", "2 francs".
bool TakesPlural(const QString& number, const Separators& seps) {
  QString whole = number.section(FromChar(seps.decimal), 0, 0);
  QString digits;
  for (QChar c : whole)
    if (c.isDigit()) digits.append(c);
  while (digits.size() > 1 && digits.front() == QLatin1Char('0')) digits.remove(0, 1);
  return !(digits.isEmpty() || digits == QLatin1String("0") || digits == QLatin1String("1"));
}

}  // namespace

QString SpokenNumber(const QString& number) {
  QString spoken = number;
  spoken.replace(QChar(0x00A0), QLatin1Char(' '));
  spoken.replace(QChar(0x202F), QLatin1Char(' '));
  return spoken;
}

QString SpokenCurrencyName(const Currency* currency, bool plural) {
  const Currency& row = currency ? *currency : Euro();
  const std::string_view name = plural ? row.spoken_plural : row.spoken_singular;
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString SpokenAmount(const QString& number, const Currency* currency, const Separators& seps) {
  return SpokenNumber(number) + QLatin1Char(' ') +
         SpokenCurrencyName(currency, TakesPlural(number, seps));
}

QString SpokenRate(const Currency& currency, const Separators& seps) {
  std::string digits = std::to_string(currency.rate_coefficient);
  const size_t scale = static_cast<size_t>(currency.rate_scale);
  if (digits.size() <= scale) digits.insert(0, scale + 1 - digits.size(), '0');
  QString rate = QString::fromStdString(digits.substr(0, digits.size() - scale));
  if (scale > 0)
    rate += FromChar(seps.decimal) + QString::fromStdString(digits.substr(digits.size() - scale));
  const bool plural = TakesPlural(rate, seps);
  return QStringLiteral("1 € = ") + rate + QLatin1Char(' ') + SpokenCurrencyName(&currency, plural);
}

}  // namespace kolvane
