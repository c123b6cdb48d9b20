#include "cli/power_examples.h"

#include <array>

#include "cli/power_messages.h"
#include "core/money_table.h"
#include "core/worth_conversion.h"

namespace kolvane {
namespace {

constexpr Separators kPlainNumbers{U'.', U'\0'};

// Whether `number`, a positive result, takes the plural: from 2 on, in French.
bool TakesPlural(const DecimalNumber& number) {
  const long whole = number.IntegerDigits();
  return whole > 1 || (whole == 1 && number.Digits().front() >= '2');
}

constexpr std::array<WorthExample, 11> kExamples{{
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

std::string ExampleCommand(const WorthExample& example) {
  std::string command = "kolvane-convert --year " + std::to_string(example.year);
  if (example.to_year) command += " --to-year " + std::to_string(*example.to_year);
  if (example.country_option) command += " --country " + std::string(example.country);
  command += " " + std::string(example.amount);
  if (!example.from.empty()) command += " " + std::string(example.from);
  if (!example.to.empty()) command += " " + std::string(example.to);
  return command;
}

std::string ExampleAnswer(const WorthExample& example) {
  const PriceSeries* series = SeriesOfCountry(example.country);
  if (!series) return {};
  const int to_year = example.to_year.value_or(series->LastYear());
  if (WorthConversion::Check(*series, example.year, to_year) != WorthError::kNone) return {};
  const Money* from = example.from.empty() ? &MoneyOfYear(example.country, example.year)
                                           : FindMoney(example.country, example.from, example.year);
  const Money* to = example.to.empty() ? &MoneyOfYear(example.country, to_year)
                                       : FindMoney(example.country, example.to, to_year);
  if (!from || !to) return {};
  constexpr int kDecimals = 2;
  const WorthConversion conversion(*series, *from, example.year, *to, to_year, kDecimals,
                                   kPlainNumbers, kPlainNumbers);
  std::string text;
  ConvertedAmount values;
  if (conversion.Convert(example.amount, text, values) != WorthError::kNone) return {};
  return HelpFigure(values.result, kDecimals) + " " +
         std::string(TakesPlural(values.result) ? to->Plural() : to->Singular()) + " de " +
         std::to_string(to_year);
}

std::string WorthExamplesText() {
  std::string out;
  for (const WorthExample& example : kExamples) {
    const std::string answer = ExampleAnswer(example);
    if (answer.empty()) continue;  // an edition without one of its years
    out += "  $ " + ExampleCommand(example) + "\n    " + answer + "\n";
  }
  return out;
}

}  // namespace kolvane
