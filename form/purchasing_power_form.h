// The « Pouvoir d'achat » window's handler logic: from the texts of its fields (an amount,
// a country's price series, the amount's year and the year to compare with) to what the
// window shows and what the screen reader says. Every text is UTF-8 and French.
#pragma once

#include <string>
#include <string_view>

#include "core/number_text.h"
#include "core/price_series.h"

namespace kolvane {

// The fields as the user typed them.
struct PowerFormFields {
  std::string_view amount;     // « Montant », in the user's separators; groups read back
  std::string_view from_year;  // « Année du montant »
  std::string_view to_year;    // « Année de comparaison »
};

// What the window shows for its fields.
struct PowerFormAnswer {
  bool answered = false;
  // Answered: "12 500,00 F de 1975 valent autant que 10 350,97 € de 2025"; otherwise the
  // short reason there is no answer ("Le montant n'est pas un nombre.").
  std::string sentence;
  // The sentence for the ear: each money named in full ("12 500,00 francs de 1975 valent
  // autant que 10 350,97 euros de 2025"); the reason as it stands.
  std::string spoken;
  std::string value;  // « Valeur »: the result alone ("10 350,97"), empty when none
  // Beside the result: its money and year ("euros de 2025"), empty when none.
  std::string value_money;
  // Beside the amount: the money of the amount's year ("francs"), empty while that year
  // is not one of the series.
  std::string amount_money;
  // Set when the result rests on an index of the series' rough years.
  std::string warning;
};

// The answer for `fields` by `series`, results rounded half away from zero to 2 decimals.
// Never raises for what a user types: a bad field gives its reason instead.
PowerFormAnswer AnswerPurchasingPower(const PriceSeries& series, const PowerFormFields& fields,
                                      const Separators& seps);

// The line that names the series' source: its citation, after « Source : » unless it opens
// with its own word for it.
std::string SourceLine(const PriceSeries& series);

// The years the series holds, as the year fields' hint says them: "1901 à 2025".
std::string YearsOf(const PriceSeries& series);

// The comparison year's text after the country changed from `before` to `after`: the new
// series' last year where the text was empty or the old one's last year (its default),
// otherwise the text as the user left it.
std::string ToYearAfterCountryChange(const PriceSeries& before, const PriceSeries& after,
                                     std::string_view to_year);

// The position in AllPriceSeries() of the series that counts in `currency_code` (the main
// window's currency), or `otherwise` when no series does.
int SeriesIndexOfCurrency(std::string_view currency_code, int otherwise);

}  // namespace kolvane
