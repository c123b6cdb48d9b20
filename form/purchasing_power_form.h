// The « Pouvoir d'achat » window's handler logic: from the texts of its fields (an amount,
// a country's price series, the amount's year and the year to compare with) and the moneys
// of the amount and of the result to what the window shows and what the screen reader says.
// The worth itself is the engine's (WorthConversion), as kolvane-convert computes it; the
// moneys' names and symbols are the money table's. Every text is UTF-8 and French.
#pragma once

#include <string>
#include <string_view>

#include "core/money_table.h"
#include "core/number_text.h"
#include "core/price_series.h"

namespace kolvane {

// The fields as the user typed them, and the moneys chosen for them.
struct PowerFormFields {
  std::string_view amount;     // « Montant », in the user's separators; groups read back
  std::string_view from_year;  // « Année du montant »
  std::string_view to_year;    // « Année de comparaison »
  // The amount's money and the result's; nullptr: the money of the amount's year, of the
  // comparison year. Moneys of the series' country.
  const Money* amount_money = nullptr;
  const Money* result_money = nullptr;
};

// Which field a reason is about.
enum class PowerField { kNone, kAmount, kFromYear, kToYear };

// What the window shows for its fields.
struct PowerFormAnswer {
  bool answered = false;
  // Answered: "12 500,00 F de 1975 valent autant que 10 350,97 € de 2025", a no-break space
  // between each number and its unit and between "de" and each year. Otherwise a neutral
  // hint of what is left to type ("Tapez l'année du montant (1901 à 2025)."), or empty.
  std::string sentence;
  // Why there is no answer, where a field holds a fault ("Le montant n'est pas un nombre."),
  // and the field at fault; empty and kNone otherwise.
  std::string problem;
  PowerField fault = PowerField::kNone;
  // The sentence, the hint or the problem for the ear: each money named in full
  // ("12 500,00 francs de 1975 valent autant que 10 350,97 euros de 2025").
  std::string spoken;
  std::string value;  // « Valeur »: the result alone ("10 350,97"), whole; empty when none
  // Beside the result: its money and year ("euros de 2025"), empty when none.
  std::string value_money;
  // The moneys the answer is in (for the two lists of moneys): the chosen ones, else the
  // money of each year; nullptr while that year is not one of the series.
  const Money* amount_money = nullptr;
  const Money* result_money = nullptr;
  // A caution where the result rests on an index of the series' rough years.
  std::string warning;
  // Where the result leans on the link of two tables (Germany at 1991), the line that says so.
  std::string link_note;
};

// The answer for `fields` by `series`, results rounded half away from zero to 2 decimals.
// Never raises for what a user types: a bad field gives its reason instead.
PowerFormAnswer AnswerPurchasingPower(const PriceSeries& series, const PowerFormFields& fields,
                                      const Separators& seps);

// The sentence as a label with little room draws it: a long number (a 40-digit amount, say)
// may break after any of its group separators, never between a number and its unit. A number
// longer than `longest` bytes is cut after a group, visibly ("1 000 000…"): for a sentence
// that no room holds whole, whose result « Valeur » holds whole.
std::string BreakableSentence(std::string_view sentence,
                              std::size_t longest = std::string_view::npos);

// How a money is named in a list of moneys: "anciens francs (ancien-FRF)", "francs (F)".
std::string MoneyChoiceText(const Money& money);

// The line that names the series' sources: each citation, after « Source : » unless it opens
// with its own word for it.
std::string SourceLine(const PriceSeries& series);

// The years the series holds, as the year fields' hint says them: "1901 à 2025".
std::string YearsOf(const PriceSeries& series);

// The comparison year's text after the country changed from `before` to `after`: the new
// series' last year where the text was empty or the old one's last year (its default),
// otherwise the text as the user left it.
std::string ToYearAfterCountryChange(const PriceSeries& before, const PriceSeries& after,
                                     std::string_view to_year);

// The position in AllPriceSeries() of the series of the country that counts in
// `currency_code` (the main window's currency), or `otherwise` when no series does.
int SeriesIndexOfCurrency(std::string_view currency_code, int otherwise);

}  // namespace kolvane
