#include "ui/accessibility/spoken_text.h"

#include <string>
#include <string_view>

namespace kolvane {
namespace {

struct SpokenName {
  std::string_view code;
  const char* singular;  // UTF-8
  const char* plural;
};

constexpr SpokenName kSpokenNames[] = {
    {"EUR", "euro", "euros"},
    {"FRF", "franc", "francs"},
    {"ESP", "peseta", "pesetas"},
    {"BEF", "franc belge", "francs belges"},
    {"FIM", "mark finlandais", "marks finlandais"},
    {"ITL", "lire italienne", "lires italiennes"},
    {"DEM", "deutsche mark", "deutsche marks"},
    {"NLG", "florin néerlandais", "florins néerlandais"},
    {"GRD", "drachme", "drachmes"},
    {"IEP", "livre irlandaise", "livres irlandaises"},
    {"ATS", "schilling", "schillings"},
    {"LUF", "franc luxembourgeois", "francs luxembourgeois"},
    {"PTE", "escudo", "escudos"},
};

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
  const std::string_view code = currency ? currency->code : std::string_view("EUR");
  for (const SpokenName& name : kSpokenNames)
    if (name.code == code) return QString::fromUtf8(plural ? name.plural : name.singular);
  // A currency the window does not show: its caption, as French writes it.
  return QString::fromUtf8(currency->name.data(), static_cast<qsizetype>(currency->name.size()))
      .toLower();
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
