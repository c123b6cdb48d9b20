/*
 * Builds the French sentences that the purchasing-power commands print. They cover the reasons a
 * year, money or country is refused, warnings about rough or linked index tables, and the --list
 * and --help texts on the series. Each public function reads a PriceSeries and the money table
 * (MoneysOfCountry, MoneyOfYear) and returns a fresh string, keeping no state between calls.
 * Helpers in the anonymous namespace supply the article, the French list, the base period and the
 * year span. Wrapped lays the long texts out, and every name the user typed goes through
 * QuotedForTerminal before it is shown.
 */
#include "cli/power_messages.h"

#include <algorithm>
#include <array>
#include <vector>

#include "cli/wrapped_text.h"
#include "core/decimal_text.h"
#include "core/terminal_quote.h"

namespace kolvane {
namespace {

// "le franc", "l'ancien franc", "l'euro".
std::string WithArticle(std::string_view name) {
  // Elision picks "l'" only when the first byte is one of five lowercase ASCII vowels, so an
  // uppercase, accented or 'h' initial takes "le ", and an empty name gives just "le ".
  const bool vowel = !name.empty() && std::string_view("aeiou").find(name[0]) != name.npos;
  return (vowel ? "l'" : "le ") + std::string(name);
}

// "FRF, EUR et ATS".
std::string Listed(const std::vector<std::string>& items, std::string_view last = " et ") {
  std::string list;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The separator before item i is `last` only when i is the final index, so two items give "A
    // et B", one item stands alone and an empty vector gives "".
    if (i > 0) list += i + 1 == items.size() ? std::string(last) : ", ";
    list += items[i];
  }
  return list;
}

// "en 2025", "mars 1938", "de janvier à juin 1914": the months whose average is 100.
std::string BaseText(const PriceSeries& series) {
  static constexpr std::array<std::string_view, 12> kMonths = {
      "janvier", "février", "mars",      "avril",   "mai",      "juin",
      "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
  const std::string year = std::to_string(series.base_year);
  const int first = series.base_first_month, last = series.base_last_month;
  // The months are 1-based indices into kMonths, so both must lie in 1..12. A base of month 3 to
  // month 3 in 1938 gives "en mars 1938", and months 1 to 6 of 1914 give "de janvier à juin 1914".
  if (first == 1 && last == 12) return "en " + year;
  if (first == last) return "en " + std::string(kMonths[first - 1]) + " " + year;
  return "de " + std::string(kMonths[first - 1]) + " à " + std::string(kMonths[last - 1]) + " " +
         year;
}

// The years of a money within its series: its own, bounded by the series'.
int FirstYearOf(const Money& money, const PriceSeries& series) {
  // Clamps the money's span to the series, so --list shows no year without an index. With a series
  // from 1901, a money from 1795 shows 1901 and one from 1960 keeps 1960.
  return std::max(money.first_year, series.first_year);
}
int LastYearOf(const Money& money, const PriceSeries& series) {
  return std::min(money.last_year, series.LastYear());
}

// "jusqu'en 1959", "de 1960 à 2001", "depuis 2002".
std::string YearsText(const Money& money, const PriceSeries& series) {
  // from_start and to_end test whether the money covers the series' ends. The mixed cases print
  // the money's own year, unclamped: a money of 1795 to 1959 in a series of 1901 to 2025 gives
  // "jusqu'en 1959".
  const bool from_start = money.first_year <= series.first_year;
  const bool to_end = money.last_year >= series.LastYear();
  if (from_start && to_end)
    return "de " + std::to_string(series.first_year) + " à " + std::to_string(series.LastYear());
  if (from_start) return "jusqu'en " + std::to_string(money.last_year);
  if (to_end) return "depuis " + std::to_string(money.first_year);
  return "de " + std::to_string(money.first_year) + " à " + std::to_string(money.last_year);
}

}  // namespace

std::string OfCountry(const PriceSeries& series) {
  const std::string_view name = series.country_with_article;
  // Contracts "de" with the article, byte for byte: "les Pays-Bas" gives "des Pays-Bas" and "le
  // Portugal" gives "du Portugal". "la France" and "l'Autriche" keep theirs after "de ", and so
  // does a capitalised article.
  if (name.starts_with("les ")) return "des " + std::string(name.substr(4));
  if (name.starts_with("le ")) return "du " + std::string(name.substr(3));
  return "de " + std::string(name);
}

std::string YearOutsideSeries(const PriceSeries& series, int year) {
  return "l'année " + std::to_string(year) + " n'est pas dans la série des prix " +
         OfCountry(series) + ", qui va de " + std::to_string(series.first_year) + " à " +
         std::to_string(series.LastYear());
}

std::string UnknownMoney(std::string_view name) {
  return "monnaie inconnue : " + QuotedForTerminal(name) + " (voir --list)";
}

std::string NoSeriesFor(std::string_view code) {
  std::vector<std::string> codes;
  // Walks every series' moneys in order and keeps each code at its first appearance, so a code two
  // countries share is listed once.
  for (const PriceSeries& series : AllPriceSeries()) {
    for (const Money& money : MoneysOfCountry(series.country_code)) {
      const std::string own(money.Code());
      if (std::find(codes.begin(), codes.end(), own) == codes.end()) codes.push_back(own);
    }
  }
  return "aucune série des prix pour " + QuotedForTerminal(code) + " : seules les monnaies " +
         Listed(codes) + " en ont une";
}

std::string NotMoneyOfYear(const PriceSeries& series, std::string_view code, int year) {
  // Looks the money of `year` up again to name it, with its singular and its code, beside the code
  // the user gave.
  const Money& money = MoneyOfYear(series.country_code, year);
  return "en " + std::to_string(year) + ", la monnaie " + OfCountry(series) + " est " +
         WithArticle(money.Singular()) + " (" + std::string(money.Code()) + "), pas " +
         QuotedForTerminal(code);
}

std::string NeverMoneyOf(const PriceSeries& series, std::string_view name) {
  return QuotedForTerminal(name) + " n'a jamais été une monnaie " + OfCountry(series);
}

std::string UnreadableYear(std::string_view text) {
  return "année illisible : " + QuotedForTerminal(text) +
         " (une année comme 1985, ou une date comme 1985-03-12 ou 12/03/1985)";
}

std::string RoughYearsWarning(const PriceSeries& series) {
  // "avant 1945", or "en 1946" when only the first year is rough.
  const std::string when = series.rough_before == series.first_year + 1
                               ? "en " + std::to_string(series.first_year)
                               : "avant " + std::to_string(series.rough_before);
  std::string why;
  // Each of the three causes completes "l'indice des prix ..." with its own predicate.
  switch (series.rough_cause) {
    case RoughCause::kFewDigits:
      why = "n'a qu'un ou deux chiffres significatifs";
      break;
    case RoughCause::kPartOfYear:
      why = "ne porte que sur une partie de l'année";
      break;
    case RoughCause::kReconstructed:
      why = "est une reconstitution historique";
      break;
  }
  std::string text = "attention : " + when + ", l'indice des prix " + OfCountry(series) + " " +
                     why + " ; les résultats qui en dépendent sont approximatifs";
  // The parenthesis about earlier editions appears only for a positive spread, and zero ends the
  // sentence at "approximatifs".
  if (series.rough_spread_percent > 0) {
    text += " (les éditions antérieures de la série diffèrent jusqu'à " +
            std::to_string(series.rough_spread_percent) + " %)";
  }
  return text;
}

std::string LinkNote(const PriceSeries& series) {
  // A link_year of 0 marks a series of one table. Its note is empty, and SeriesListText tests
  // empty() before printing it.
  if (series.link_year == 0) return {};
  const std::string year = std::to_string(series.link_year);
  return "note : entre une année d'avant " + year + " et une année d'après, un résultat pour " +
         std::string(series.country_with_article) + " enchaîne deux tables en " + year +
         " (la plus ancienne jusqu'en " + year + ", l'autre ensuite)";
}

std::string SeriesListText() {
  std::string out = Wrapped(
      "Séries des prix (--year, --to-year, --year-column ; --country pour les montants en "
      "euros ou sans monnaie), leurs monnaies (un code désigne la monnaie de ce code en usage "
      "dans l'année, le nom entre crochets une monnaie en toute année) :",
      "", "");
  // One block per series: its header line, its moneys indented by two, its citation after "
  // citation : " with four-space continuation lines, then the link note when there is one.
  for (const PriceSeries& series : AllPriceSeries()) {
    out += std::string(series.country) + " (" + std::string(series.country_code) + "), de " +
           std::to_string(series.first_year) + " à " + std::to_string(series.LastYear()) +
           ", base 100 " + BaseText(series) + "\n";
    std::vector<std::string> moneys;
    for (const Money& money : MoneysOfCountry(series.country_code)) {
      std::string text = std::string(money.Plural()) + " (" + std::string(money.Code());
      // The bracketed key is added only when it differs from the code, since the heading says that
      // a code names the money in use in the year and the key names this one in any year.
      if (money.key != money.Code()) text += " ; [" + std::string(money.key) + "]";
      moneys.push_back(text + ") de " + std::to_string(FirstYearOf(money, series)) + " à " +
                       std::to_string(LastYearOf(money, series)));
    }
    out += Wrapped(Listed(moneys, ", "), "  ", "  ");
    out += Wrapped(series.source, "  citation : ", "    ");
    if (const std::string note = LinkNote(series); !note.empty()) out += Wrapped(note, "  ", "  ");
  }
  return out;
}

std::string SeriesMoneysText(const PriceSeries& series) {
  const std::span<const Money> moneys = MoneysOfCountry(series.country_code);
  std::vector<std::string> parts;
  for (std::size_t i = 0; i < moneys.size(); ++i) {
    const Money& money = moneys[i];
    std::string part = WithArticle(money.Singular()) + " (" + std::string(money.key) + ") " +
                       YearsText(money, series);
    // The first money has no predecessor, so only later ones carry the ratio at their changeover.
    if (i > 0) {
      const Money& before = moneys[i - 1];
      // The ratio at the change: "100 anciens francs = 1 franc", "1 euro = 6,55957 francs".
      if (before.currency == money.currency) {
        part += " (" + std::to_string(before.units_per_currency / money.units_per_currency) + " " +
                std::string(before.Plural()) + " = 1 " + std::string(money.Singular()) + ")";
      } else {
        // Across currencies the new money is the unit, and the older one's UnitsPerEuro is written
        // with kHelpFigures' decimal comma and narrow-space grouping, as in "6,55957".
        part += " (1 " + std::string(money.Singular()) + " = " +
                NumberToText(before.UnitsPerEuro(), kHelpFigures) + " " +
                std::string(before.Plural()) + ")";
      }
    }
    parts.push_back(part);
  }
  // Every line indented alike: help2man makes the whole a paragraph of its own.
  return Wrapped(std::string(series.country_with_article) + " (" +
                     std::string(series.country_code) + ") : " + Listed(parts, ", ") + ".",
                 "  ", "  ");
}

std::string SeriesSourcesText() {
  std::string out;
  // Each citation is wrapped with its country as the first-line prefix and two spaces on the
  // following lines, and an extra line break follows it.
  for (const PriceSeries& series : AllPriceSeries()) {
    out += Wrapped(series.source, "  " + std::string(series.country) + " : ", "  ") + "\n";
  }
  return out;
}

}  // namespace kolvane
