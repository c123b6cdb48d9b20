// The « Pouvoir d'achat » window and kolvane-convert --year give the same worth for the same
// amount, years and moneys, and refuse the same amounts and years for the same reason: the
// window's form logic against the real program, in French.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/money_table.h"
#include "core/price_series.h"
#include "form/purchasing_power_form.h"
#include "tests/cli/program_run.h"
#include "tests/form/conversion_fixture.h"

namespace kolvane::testing {
namespace {

// Why there is no worth, as each program says it.
enum class Refusal { kNone, kNotANumber, kBeyondLimits, kYear, kTargetYear };

struct Case {
  const char* country;
  const char* amount;  // with "," as decimal separator
  const char* year;
  const char* to_year;
  const char* from;  // kolvane-convert's DE: a key or a currency code
  const char* to;    // its VERS
  Refusal refusal;
};

const std::string kForty = "1234567890123456789012345678901234567890";
const std::string kTwentyFiveDecimals = "0,1234567890123456789012345";

const Case kCases[] = {
    // France: old francs, francs and euros, each way.
    {"FR", "12500", "1975", "2025", "FRF", "EUR", Refusal::kNone},
    {"FR", "1000", "2001", "2011", "FRF", "EUR", Refusal::kNone},
    {"FR", "1000", "1951", "2001", "FRF", "FRF", Refusal::kNone},
    {"FR", "1200", "1972", "2025", "nouveau-FRF", "nouveau-FRF", Refusal::kNone},
    {"FR", "1000", "1975", "2025", "EUR", "EUR", Refusal::kNone},
    {"FR", "100", "1968", "2025", "ancien-FRF", "EUR", Refusal::kNone},
    {"FR", "100", "2025", "1950", "EUR", "ancien-FRF", Refusal::kNone},
    {"FR", "1,5", "2001", "2011", "FRF", "EUR", Refusal::kNone},
    {"FR", "-0,125", "1940", "2025", "FRF", "EUR", Refusal::kNone},
    {"FR", kForty.c_str(), "1975", "2025", "FRF", "EUR", Refusal::kNone},
    {"FR", kTwentyFiveDecimals.c_str(), "1975", "2025", "FRF", "EUR", Refusal::kNone},
    {"FR", "1E4933", "1975", "2025", "FRF", "EUR", Refusal::kBeyondLimits},
    {"FR", "12a", "1975", "2025", "FRF", "EUR", Refusal::kNotANumber},
    {"FR", "1E60", "1975", "2025", "FRF", "EUR", Refusal::kBeyondLimits},
    // An exponent past what the reader takes: no number at all, for both.
    {"FR", "1E99999", "1975", "2025", "FRF", "EUR", Refusal::kNotANumber},
    {"FR", "100", "1850", "2025", "FRF", "EUR", Refusal::kYear},
    {"FR", "100", "1975", "2030", "FRF", "EUR", Refusal::kTargetYear},
    // Austria and Finland.
    {"AT", "1000", "1970", "2025", "ATS", "EUR", Refusal::kNone},
    {"AT", "1000", "1946", "2025", "ATS", "EUR", Refusal::kNone},
    {"AT", "1000", "1990", "2001", "EUR", "ATS", Refusal::kNone},
    {"FI", "1000", "1950", "2025", "FIM", "EUR", Refusal::kNone},
    {"FI", "1000", "1980", "2025", "FIM", "EUR", Refusal::kNone},
    {"FI", "100", "1955", "2001", "ancien-FIM", "nouveau-FIM", Refusal::kNone},
    {"FI", "1000", "2010", "2025", "EUR", "EUR", Refusal::kNone},
    // The Netherlands.
    {"NL", "100", "1980", "2025", "NLG", "EUR", Refusal::kNone},
    {"NL", "1000", "1900", "2025", "NLG", "EUR", Refusal::kNone},
    {"NL", "50", "2010", "1950", "EUR", "NLG", Refusal::kNone},
    {"NL", "1E4933", "1960", "2025", "NLG", "EUR", Refusal::kBeyondLimits},
    {"NL", "1E59", "1960", "2025", "NLG", "EUR", Refusal::kNone},
    {"NL", "1,5,3", "1960", "2025", "NLG", "EUR", Refusal::kNotANumber},
    // Germany, across the link of its two tables at 1991 and not.
    {"DE", "1000", "1970", "2025", "DEM", "EUR", Refusal::kNone},
    {"DE", "1000", "1985", "2000", "DEM", "DEM", Refusal::kNone},
    {"DE", "100", "2020", "1962", "EUR", "DEM", Refusal::kNone},
    {"DE", "100", "1970", "1980", "DEM", "DEM", Refusal::kNone},
    {"DE", kForty.c_str(), "1991", "2025", "DEM", "EUR", Refusal::kNone},
    {"DE", kTwentyFiveDecimals.c_str(), "1995", "2025", "DEM", "EUR", Refusal::kNone},
    {"DE", "0,0000000000000000000000000000001", "1995", "2025", "DEM", "EUR",
     Refusal::kBeyondLimits},
    {"DE", "1000", "1950", "2025", "DEM", "EUR", Refusal::kYear},
};

// The window's reason for a refused answer.
Refusal WindowRefusal(const PowerFormAnswer& answer) {
  switch (answer.fault) {
    case PowerField::kNone:
      return Refusal::kNone;
    case PowerField::kAmount:
      return answer.problem == "Le montant n'est pas un nombre." ? Refusal::kNotANumber
                                                                  : Refusal::kBeyondLimits;
    case PowerField::kFromYear:
      return Refusal::kYear;
    case PowerField::kToYear:
      return Refusal::kTargetYear;
  }
  return Refusal::kNone;
}

// kolvane-convert's reason, from its exit status and its message: an amount refused is a bad
// line (status 1), a year a refused command line (status 2).
Refusal ProgramRefusal(const ProgramRun& run, const Case& c) {
  if (run.status == 0) return Refusal::kNone;
  if (run.status == 1)
    return run.err.find("n'est pas un montant") != std::string::npos ? Refusal::kNotANumber
                                                                     : Refusal::kBeyondLimits;
  if (run.err.find(c.to_year) != std::string::npos && run.err.find(c.year) == std::string::npos)
    return Refusal::kTargetYear;
  return Refusal::kYear;
}

// A text short enough for a failure's message: a worth may have thousands of digits.
std::string Short(const std::string& text) {
  if (text.size() <= 80) return text;
  return text.substr(0, 60) + "… (" + std::to_string(text.size()) + " bytes)";
}

TEST(WindowAndProgramWorth, GiveTheSameAnswerAndTheSameRefusals) {
  const Separators seps = FrenchSeparators();
  for (const Case& c : kCases) {
    const std::string what = std::string(c.country) + " " + std::string(c.amount).substr(0, 50) +
                             " " + c.from + " of " + c.year + " in " + c.to + " of " + c.to_year;
    SCOPED_TRACE(what);
    const ProgramRun run = RunConvert({"--country", c.country, "--year", c.year, "--to-year",
                                       c.to_year, "--", c.amount, c.from, c.to},
                                      "fr_FR.UTF-8");
    const PriceSeries* series = SeriesOfCountry(c.country);
    ASSERT_NE(series, nullptr);
    // The moneys the program's names give in their years, as the user chooses them in the
    // window's lists.
    const int year = std::stoi(c.year), to_year = std::stoi(c.to_year);
    const Money* from = FindMoney(c.country, c.from, year);
    const Money* to = FindMoney(c.country, c.to, to_year);
    ASSERT_TRUE(from && to);
    const PowerFormAnswer window =
        AnswerPurchasingPower(*series, {c.amount, c.year, c.to_year, from, to}, seps);

    EXPECT_EQ(WindowRefusal(window), c.refusal) << window.problem;
    EXPECT_EQ(ProgramRefusal(run, c), c.refusal) << Short(run.out) << Short(run.err);
    if (c.refusal != Refusal::kNone) {
      EXPECT_TRUE(run.out.empty() || run.out == "\n") << Short(run.out);  // no worth written
      EXPECT_TRUE(window.value.empty()) << Short(window.value);
      continue;
    }
    EXPECT_TRUE(window.value + "\n" == run.out)
        << "window " << Short(window.value) << ", kolvane-convert " << Short(run.out) << " "
        << Short(run.err);
    EXPECT_FALSE(window.value.empty());
  }
}

}  // namespace
}  // namespace kolvane::testing
