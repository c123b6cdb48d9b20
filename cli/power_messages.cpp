#include "cli/power_messages.h"

#include <vector>

#include "core/terminal_quote.h"

namespace kolvane {
namespace {

// "la France": the country with its article (the only countries of the series so far).
std::string OfCountry(const PriceSeries& series) { return "la " + std::string(series.country); }

// "le franc", "l'ancien franc", "l'euro".
std::string WithArticle(std::string_view name) {
  const bool vowel = !name.empty() && std::string_view("aeiou").find(name[0]) != name.npos;
  return (vowel ? "l'" : "le ") + std::string(name);
}

// "anciens francs": each word takes an "s".
std::string Plural(std::string_view name) {
  std::string out;
  for (std::size_t at = 0; at <= name.size();) {
    const std::size_t end = std::min(name.find(' ', at), name.size());
    if (!out.empty()) out += ' ';
    out.append(name.substr(at, end - at)).append("s");
    at = end + 1;
  }
  return out;
}

}  // namespace

std::string YearOutsideSeries(const PriceSeries& series, int year) {
  return "l'année " + std::to_string(year) + " n'est pas dans la série des prix de " +
         OfCountry(series) + ", qui va de " + std::to_string(series.first_year) + " à " +
         std::to_string(series.LastYear());
}

std::string NoSeriesFor(std::string_view code) {
  std::vector<std::string_view> codes;
  for (const PriceSeries& series : AllPriceSeries()) {
    for (const SeriesMoney& money : series.moneys) {
      bool known = false;
      for (std::string_view c : codes) known = known || c == money.code;
      if (!known) codes.push_back(money.code);
    }
  }
  std::string list;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (i > 0) list += i + 1 == codes.size() ? " et " : ", ";
    list += codes[i];
  }
  return "aucune série des prix pour " + QuotedForTerminal(code) + " : seules les monnaies " +
         list + " en ont une";
}

std::string NotMoneyOfYear(const PriceSeries& series, std::string_view code, int year) {
  const SeriesMoney& money = series.MoneyOf(year);
  return "en " + std::to_string(year) + ", la monnaie de " + OfCountry(series) + " est " +
         WithArticle(money.name) + " (" + std::string(money.code) + "), pas " +
         QuotedForTerminal(code);
}

std::string UnreadableYear(std::string_view text) {
  return "année illisible : " + QuotedForTerminal(text) +
         " (une année comme 1985, ou une date comme 1985-03-12 ou 12/03/1985)";
}

std::string RoughYearsWarning(const PriceSeries& series) {
  return "attention : avant " + std::to_string(series.rough_before) + ", l'indice des prix de " +
         OfCountry(series) +
         " n'a qu'un ou deux chiffres significatifs ; les résultats qui en dépendent sont "
         "approximatifs (les éditions antérieures de la série diffèrent jusqu'à " +
         std::to_string(series.rough_spread_percent) + " %)";
}

std::string SeriesListText() {
  std::string out = "Séries des prix (--year, --to-year, --year-column) :\n";
  for (const PriceSeries& series : AllPriceSeries()) {
    out += std::string(series.country) + ", de " + std::to_string(series.first_year) + " à " +
           std::to_string(series.LastYear()) + ", base 100 en " + std::to_string(series.base_year) +
           "\n ";
    for (std::size_t i = 0; i < series.moneys.size(); ++i) {
      const SeriesMoney& money = series.moneys[i];
      const int last =
          i + 1 < series.moneys.size() ? series.moneys[i + 1].first_year - 1 : series.LastYear();
      out += " " + Plural(money.name) + " (" + std::string(money.code) + ") de " +
             std::to_string(money.first_year) + " à " + std::to_string(last) +
             (i + 1 < series.moneys.size() ? "," : "\n");
    }
    out += "  source : " + std::string(series.source) + "\n";
  }
  return out;
}

}  // namespace kolvane
