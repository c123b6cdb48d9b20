/*
 * Produces the purchasing-power examples of the help. Each fixed example is printed as a command
 * line and answered by running WorthExample on its country's series, so the figures shown always
 * follow the tables. An example whose country, years or moneys the tables lack is dropped without
 * a message.
 */
#include "cli/power_examples.h"

#include <algorithm>
#include <array>

#include "cli/power_messages.h"
#include "core/money_table.h"
#include "core/worth_conversion.h"

namespace kolvane {
namespace {

// Whether the figure `text` ("10 350,97", "1,05") takes the plural: from 2 on, in French.
bool TakesPlural(std::string_view text) {
  // Only the digits before the first comma count, and thousands spaces are skipped. The value is
  // capped at 10 to avoid overflow: "10 350,97" gives 10, which takes the plural; "1,05" gives 1,
  // which does not.
  long whole = 0;
  for (char c : text.substr(0, text.find(','))) {
    if (IsDigit(c)) whole = std::min(whole * 10 + (c - '0'), 10L);
  }
  return whole >= 2;
}

constexpr std::array<HelpExample, 11> kExamples{{
    {"FR", "1000", 2001, "FRF", {}, 2011},
    {"FR", "1000", 1951, "FRF", {}, 2001},
    {"FR", "12500", 1975, "FRF"},
    {"FR", "1200", 1972, "FRF", "nouveau-FRF"},
    {"FR", "1000", 1968, "ancien-FRF"},
    {"FR", "100", 1975, "EUR"},
    {"AT", "1000", 1970, "ATS"},
    {"FI", "1000", 1950, "FIM"},
    {"FI", "1000", 2010, "EUR", {}, {}, true},
    {"NL", "100", 1980, "NLG"},
    {"DE", "1000", 1970, "DEM"},
}};

}  // namespace

std::string ExampleCommand(const HelpExample& example) {
  std::string command = "kolvane-convert --year " + std::to_string(example.year);
  if (example.to_year) command += " --to-year " + std::to_string(*example.to_year);
  if (example.country_option) command += " --country " + std::string(example.country);
  command += " " + std::string(example.amount);
  if (!example.from.empty()) command += " " + std::string(example.from);
  if (!example.to.empty()) command += " " + std::string(example.to);
  return command;
}

std::string ExampleAnswer(const HelpExample& example) {
  const PriceSeries* series = SeriesOfCountry(example.country);
  if (!series || !series->HasYear(example.year)) return {};
  // Without a target year, the example is answered in the series' last year, which must also be in
  // the series.
  const int to_year = example.to_year.value_or(series->LastYear());
  if (!series->HasYear(to_year)) return {};
  // No money named: the money of the year, which its own key names.
  const std::string_view from =
      example.from.empty() ? MoneyOfYear(example.country, example.year).key : example.from;
  const std::string_view to =
      example.to.empty() ? MoneyOfYear(example.country, to_year).key : example.to;
  const Money* to_money = FindMoney(example.country, to, to_year);
  // Answers are shown with two decimals, the default rounding.
  constexpr int kDecimals = 2;
  const std::optional<std::string> figure = WorthExample(
      example.country, example.amount, from, example.year, to, to_year, kDecimals, kHelpFigures);
  // A missing figure or target money gives an empty answer, which WorthExamplesText skips.
  if (!figure || !to_money) return {};
  // The figure, then the money's plural or singular name chosen by TakesPlural, then "de" and the
  // target year.
  return *figure + " " +
         std::string(TakesPlural(*figure) ? to_money->Plural() : to_money->Singular()) + " de " +
         std::to_string(to_year);
}

std::string WorthExamplesText() {
  std::string out;
  for (const HelpExample& example : kExamples) {
    const std::string answer = ExampleAnswer(example);
    if (answer.empty()) continue;  // an edition without one of its years
    out += "  $ " + ExampleCommand(example) + "\n    " + answer + "\n";
  }
  return out;
}

}  // namespace kolvane
