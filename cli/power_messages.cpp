#include "cli/power_messages.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/terminal_quote.h"

namespace kolvane {
namespace {

// "le franc", "l'ancien franc", "l'euro".
std::string WithArticle(std::string_view name) {
  const bool vowel = !name.empty() && std::string_view("aeiou").find(name[0]) != name.npos;
  return (vowel ? "l'" : "le ") + std::string(name);
}

// "en 2025", "mars 1938", "de janvier à juin 1914": the months whose average is 100.
std::string BaseText(const PriceSeries& series) {
  static constexpr std::array<std::string_view, 12> kMonths = {
      "janvier", "février", "mars",      "avril",   "mai",      "juin",
      "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
  const std::string year = std::to_string(series.base_year);
  const int first = series.base_first_month, last = series.base_last_month;
  if (first == 1 && last == 12) return "en " + year;
  if (first == last) return "en " + std::string(kMonths[first - 1]) + " " + year;
  return "de " + std::string(kMonths[first - 1]) + " à " + std::string(kMonths[last - 1]) + " " +
         year;
}

}  // namespace

std::string YearOutsideSeries(const PriceSeries& series, int year) {
  return "l'année " + std::to_string(year) + " n'est pas dans la série des prix de " +
         std::string(series.country_with_article) + ", qui va de " +
         std::to_string(series.first_year) + " à " + std::to_string(series.LastYear());
}

std::string NoSeriesFor(std::string_view code) {
  std::vector<std::string_view> codes;
  for (const PriceSeries& series : AllPriceSeries()) {
    for (const SeriesMoney& money : series.moneys) {
      if (std::find(codes.begin(), codes.end(), money.code) == codes.end()) {
        codes.push_back(money.code);
      }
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
  return "en " + std::to_string(year) + ", la monnaie de " +
         std::string(series.country_with_article) + " est " + WithArticle(money.name) + " (" +
         std::string(money.code) + "), pas " + QuotedForTerminal(code);
}

std::string NeverMoneyOf(const PriceSeries& series, std::string_view code) {
  return QuotedForTerminal(code) + " n'a jamais été une monnaie de " +
         std::string(series.country_with_article);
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
  std::string text = "attention : " + when + ", l'indice des prix de " +
                     std::string(series.country_with_article) + " " + why +
                     " ; les résultats qui en dépendent sont approximatifs";
  if (series.rough_spread_percent > 0) {
    text += " (les éditions antérieures de la série diffèrent jusqu'à " +
            std::to_string(series.rough_spread_percent) + " %)";
  }
  return text;
}

std::string SeriesListText() {
  std::string out =
      "Séries des prix (--year, --to-year, --year-column ; --country pour les montants en "
      "euros) :\n";
  for (const PriceSeries& series : AllPriceSeries()) {
    out += std::string(series.country) + " (" + std::string(series.country_code) + "), de " +
           std::to_string(series.first_year) + " à " + std::to_string(series.LastYear()) +
           ", base 100 " + BaseText(series) + "\n ";
    for (std::size_t i = 0; i < series.moneys.size(); ++i) {
      const SeriesMoney& money = series.moneys[i];
      const int last =
          i + 1 < series.moneys.size() ? series.moneys[i + 1].first_year - 1 : series.LastYear();
      out += " " + std::string(money.plural) + " (" + std::string(money.code) + ") de " +
             std::to_string(money.first_year) + " à " + std::to_string(last) +
             (i + 1 < series.moneys.size() ? "," : "\n");
    }
    out += "  citation : " + std::string(series.source) + "\n";
  }
  return out;
}

std::string SeriesSourcesText() {
  // A paragraph for each, its lines of 92 characters at most and indented alike, so that the
  // manual page (help2man) makes each one a paragraph of its own.
  constexpr std::size_t kWidth = 92;
  auto width = [](std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
      return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
  };
  std::string out;
  for (const PriceSeries& series : AllPriceSeries()) {
    out += '\n';
    std::string line = "  " + std::string(series.country) + " :";
    std::string_view rest = series.source;
    while (!rest.empty()) {
      const std::size_t end = std::min(rest.find(' '), rest.size());
      const std::string_view word = rest.substr(0, end);
      rest.remove_prefix(std::min(end + 1, rest.size()));
      if (width(line) + 1 + width(word) > kWidth) {
        out += line + "\n";
        line = "  ";
      } else {
        line += ' ';
      }
      line += word;
    }
    out += line + "\n";
  }
  return out;
}

}  // namespace kolvane
