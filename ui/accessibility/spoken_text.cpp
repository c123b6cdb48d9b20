#include "ui/accessibility/spoken_text.h"

#include <optional>
#include <string>

#include "core/amount_text.h"
#include "core/french_plural.h"

namespace kolvane {
namespace {

// The plural of the number the text shows, read as the window writes it (grouped, or in
// general format from 10^18 on: "1,5E18 francs"); a text that is no number takes the singular.
bool TakesPlural(const QString& number, const Separators& seps) {
  const std::optional<DecimalNumber> value = ReadAmount(number.toStdString(), seps);
  return value && TakesFrenchPlural(*value);
}

}  // namespace

QString SpokenNumber(const QString& number) {
  QString spoken = number;
  spoken.replace(QChar(0x00A0), QLatin1Char(' '));
  spoken.replace(QChar(0x202F), QLatin1Char(' '));
  return spoken;
}

QString SpokenCurrencyName(const Currency* currency, bool plural) {
  const Currency& row = currency ? *currency : EuroCurrency();
  const std::string_view name = plural ? row.spoken_plural : row.spoken_singular;
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString SpokenAmount(const QString& number, const Currency* currency, const Separators& seps) {
  return SpokenNumber(number) + QLatin1Char(' ') +
         SpokenCurrencyName(currency, TakesPlural(number, seps));
}

QString SpokenRate(const Currency& currency, const Separators& seps) {
  const QString rate = QString::fromStdString(RateText(currency, seps.decimal));
  const bool plural = TakesFrenchPlural(RateDecimal(currency));
  return QStringLiteral("1 € = ") + rate + QLatin1Char(' ') + SpokenCurrencyName(&currency, plural);
}

}  // namespace kolvane
