/*
 * Tests WorthConversion, which converts an amount in one money of a country in one year into a
 * money of the same country in another year through that country's price series, rounds once, and
 * writes the result. The Worth helper builds one converter from money keys such as "ancien-FRF"
 * and returns either the text or "error N". The remaining tests cover WorthExample for help texts,
 * the year check, the basis flags for rough years and for the German link, agreement of the
 * fixed-width path built from WorthPath, and two references the build computed.
 */
#include "core/worth_conversion.h"

#include <gtest/gtest.h>

#include "core/amount_text.h"
#include "core/fixed_width_conversion.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace kolvane {
namespace {

constexpr Separators kPlain{U'.', U'\0'};
constexpr Separators kFrench{U',', U'\u202F'};

const PriceSeries& Of(std::string_view country) { return *SeriesOfCountry(country); }

// Throws on an unknown money, so a wrong key fails the test with an exception instead of a null
// dereference.
const Money& M(std::string_view country, std::string_view name, int year) {
  const Money* money = FindMoney(country, name, year);
  if (!money) throw std::logic_error("no such money");
  return *money;
}

// The worth of `amount` in `from` of `from_year`, in `to` of `to_year`, or "error N".
std::string Worth(std::string_view country, std::string_view amount, std::string_view from,
                  int from_year, std::string_view to, int to_year, int decimals = 2,
                  const Separators& seps = kPlain) {
  // The same separators are used to read the input and to write the output.
  const WorthConversion worth(Of(country), M(country, from, from_year), from_year,
                              M(country, to, to_year), to_year, decimals, seps, seps);
  std::string out;
  const WorthError error = worth.Convert(amount, out);
  // The error code is cast to int so that a failure shows up in the compared text.
  if (error != WorthError::kNone) return "error " + std::to_string(static_cast<int>(error));
  return out;
}

TEST(WorthConversion, GivesThePublishersExamples) {
  const struct {
    std::string_view country, amount, from;
    int from_year;
    std::string_view to;
    int to_year;
    std::string_view worth;
  } cases[] = {
      {"FR", "1000", "FRF", 2001, "EUR", 2011, "181.50"},  // INSEE's
      {"FR", "1000", "FRF", 1951, "FRF", 2001, "127.92"},  // old francs; INSEE rounds to 128
      {"FR", "100", "FRF", 1998, "EUR", 2013, "19.39"},
      {"FR", "12500", "FRF", 1975, "EUR", 2025, "10350.97"},
      {"AT", "1000", "ATS", 1970, "EUR", 2025, "440.93"},
      {"FI", "1000", "FIM", 1950, "EUR", 2025, "48.21"},  // old markkaa
      {"FI", "1000", "FIM", 1980, "EUR", 2025, "604.59"},
      {"NL", "100", "NLG", 1980, "EUR", 2025, "133.71"},  // CBS's figures
      {"DE", "1000", "DEM", 1970, "EUR", 2025, "2212.67"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + std::to_string(c.from_year));
    EXPECT_EQ(Worth(c.country, c.amount, c.from, c.from_year, c.to, c.to_year), c.worth);
  }
}

TEST(WorthConversion, TakesAnyMoneyOfTheCountryInAnyYear) {
  // Francs of 2025: the euro's worth times 6.55957.
  EXPECT_EQ(Worth("FR", "12500", "FRF", 1975, "FRF", 2025), "67897.88");
  // Going back from the rounded 10350.97 gives 67897.91 rather than 67897.88, because the input
  // was already rounded.
  EXPECT_EQ(Worth("FR", "10350.97", "EUR", 2025, "nouveau-FRF", 2025), "67897.91");
  // Euros of 1975, and back.
  EXPECT_EQ(Worth("FR", "1000", "EUR", 1975, "FRF", 1975), "6559.57");
  EXPECT_EQ(Worth("FR", "6559.57", "nouveau-FRF", 1975, "EUR", 1975), "1000.00");
  // Old francs after their years, francs before theirs: 100 to 1 in the same year.
  EXPECT_EQ(Worth("FR", "100", "ancien-FRF", 1968, "nouveau-FRF", 1968), "1.00");
  EXPECT_EQ(Worth("FR", "1", "nouveau-FRF", 1950, "ancien-FRF", 1950), "100.00");
  EXPECT_EQ(Worth("FR", "100", "FRF", 1959, "FRF", 1960, 4), "1.0365");  // 7.96 / 7.68
  // 100 old markkaa of 1962 make 1 markka, then one year's index ratio applies.
  EXPECT_EQ(Worth("FI", "100", "ancien-FIM", 1962, "FIM", 1963), "1.05");
  EXPECT_EQ(Worth("FI", "1", "EUR", 1990, "ancien-FIM", 1990), "594.57");
  EXPECT_EQ(Worth("AT", "13.7603", "ATS", 2001, "EUR", 2002), "1.02");
  EXPECT_EQ(Worth("AT", "1", "EUR", 2025, "ATS", 1946), "0.22");
}

TEST(WorthConversion, RoundsOnceHalfAwayFromZero) {
  EXPECT_EQ(Worth("FR", "0.005", "EUR", 2025, "EUR", 2025), "0.01");
  EXPECT_EQ(Worth("FR", "-0.005", "EUR", 2025, "EUR", 2025), "-0.01");
  EXPECT_EQ(Worth("FR", "-0.004", "EUR", 2025, "EUR", 2025), "0.00");
  EXPECT_EQ(Worth("FR", "1", "EUR", 2011, "FRF", 2001, 4), "5.5095");  // 6.55957 × 67.16 / 79.96
  // The input groups with a plain space and is still read; the output groups with U+202F.
  EXPECT_EQ(Worth("FR", "1 234,5", "FRF", 1975, "EUR", 2025, 2, kFrench), "1\u202F022,26");
}

// The amount and the result as exact decimals, on either path, and nothing on a refusal.
TEST(WorthConversion, GivesTheAmountAndTheResultAsDecimals) {
  // A converter built once is reused across several Convert calls.
  const WorthConversion worth(Of("NL"), M("NL", "NLG", 1980), 1980, M("NL", "EUR", 2025), 2025, 2,
                              kPlain, kPlain);
  // Three spellings of 100 that must give the same result.
  for (const char* amount : {"100", "1e2", "100.000000000000000000000"}) {
    std::string out;
    ConvertedAmount values;
    ASSERT_EQ(worth.Convert(amount, out, values), WorthError::kNone) << amount;
    EXPECT_EQ(out, "133.71");
    // All three read to the same value, 1 times 10 to the 2.
    EXPECT_EQ(values.amount, DecimalNumber::FromDigits(false, "1", 2));
    // 13371 times 10 to the -2: the result rounded to 2 decimals.
    EXPECT_EQ(values.result, DecimalNumber::FromDigits(false, "13371", -2));
  }
  // Filled with ones beforehand, to show that a refusal leaves the values as they were.
  ConvertedAmount untouched{DecimalOne(), DecimalOne()};
  std::string out;
  // Unlike TextConversion, WorthConversion refuses 1e99 as beyond its limits.
  EXPECT_EQ(worth.Convert("1e99", out, untouched), WorthError::kBeyondLimits);
  EXPECT_EQ(out, "");
  EXPECT_EQ(untouched.amount, DecimalOne());
}

TEST(WorthConversion, HoldsOneSetOfLimits) {
  // Forty nines.
  const std::string forty(40, '9');
  // 40 digits, 25 decimals: answered whole, by the general path.
  EXPECT_EQ(Worth("FR", forty, "EUR", 2025, "EUR", 2025), forty + ".00");
  // A 1 in the 25th decimal place rounds to zero at 18 decimals.
  EXPECT_EQ(Worth("FR", "0." + std::string(24, '0') + "1", "EUR", 2025, "EUR", 2025, 18),
            "0.000000000000000000");
  // 1e59 at 0 decimals is still taken; 1e60 is refused.
  EXPECT_EQ(Worth("FR", "1e59", "EUR", 2025, "EUR", 2025, 0), "1" + std::string(59, '0'));
  const auto beyond = std::to_string(static_cast<int>(WorthError::kBeyondLimits));
  EXPECT_EQ(Worth("FR", "1e60", "EUR", 2025, "EUR", 2025), "error " + beyond);
  EXPECT_EQ(Worth("FR", "1e4933", "EUR", 2025, "EUR", 2025), "error " + beyond);
  // 31 decimal places are refused, while 30 are taken and rounded on the next line.
  EXPECT_EQ(Worth("FR", "1e-31", "EUR", 2025, "EUR", 2025), "error " + beyond);
  EXPECT_EQ(Worth("FR", "0." + std::string(30, '1'), "EUR", 2025, "EUR", 2025), "0.11");
  const auto not_a_number = std::to_string(static_cast<int>(WorthError::kNotANumber));
  EXPECT_EQ(Worth("FR", "douze", "EUR", 2025, "EUR", 2025), "error " + not_a_number);
  // Empty text is not a number.
  EXPECT_EQ(Worth("FR", "", "EUR", 2025, "EUR", 2025), "error " + not_a_number);
}

// The figures a help text quotes, from the series as it stands.
TEST(WorthConversion, AnswersTheExamplesOfAHelpText) {
  // The help text quotes the series' current last year, so the example must agree with Worth for
  // that year.
  const int last = Of("FR").LastYear();
  EXPECT_EQ(WorthExample("FR", "12500", "FRF", 1975, "EUR", last, 2, kFrench),
            Worth("FR", "12500", "FRF", 1975, "EUR", last, 2, kFrench));
  // Lower case country codes are accepted, and the text comes back with French separators.
  EXPECT_EQ(WorthExample("fr", "12500", "FRF", 1975, "EUR", 2025, 2, kFrench), "10\u202F350,97");
  EXPECT_EQ(WorthExample("DE", "1000", "DEM", 1970, "EUR", 2025, 2, kPlain), "2212.67");
  // Each failing case gives nullopt: a year outside Germany's series, a money that is not French,
  // a country with no series, and unreadable text.
  EXPECT_EQ(WorthExample("DE", "1000", "DEM", 1961, "EUR", 2025, 2, kPlain), std::nullopt);
  EXPECT_EQ(WorthExample("FR", "1000", "DEM", 1970, "EUR", 2025, 2, kPlain), std::nullopt);
  EXPECT_EQ(WorthExample("ES", "1000", "EUR", 1970, "EUR", 2025, 2, kPlain), std::nullopt);
  EXPECT_EQ(WorthExample("FR", "mille", "EUR", 1970, "EUR", 2025, 2, kPlain), std::nullopt);
}

TEST(WorthConversion, ChecksTheYears) {
  // Check tells which year falls outside: the source year or the target year.
  EXPECT_EQ(WorthConversion::Check(Of("FR"), 1901, 2025), WorthError::kNone);
  EXPECT_EQ(WorthConversion::Check(Of("FR"), 1900, 2025), WorthError::kYearOutsideSeries);
  EXPECT_EQ(WorthConversion::Check(Of("FR"), 1985, 2026), WorthError::kTargetYearOutsideSeries);
  EXPECT_EQ(WorthConversion::Check(Of("DE"), 1961, 2025), WorthError::kYearOutsideSeries);
  EXPECT_EQ(WorthConversion::Check(Of("DE"), 1962, 2025), WorthError::kNone);
  // Austria's series starts in 1946, so 1945 is outside as a target year.
  EXPECT_EQ(WorthConversion::Check(Of("AT"), 1970, 1945), WorthError::kTargetYearOutsideSeries);
}

TEST(WorthConversion, SaysWhatTheResultRestsOn) {
  // Each year is given its own money.
  auto basis = [](std::string_view country, int from, int to) {
    const WorthConversion worth(Of(country), MoneyOfYear(country, from), from,
                                MoneyOfYear(country, to), to, 2, kPlain, kPlain);
    return worth.basis();
  };
  // A conversion is rough when either of its years is rough; 2001 toward 1930 is rough because of
  // the target year.
  EXPECT_TRUE(basis("FR", 1944, 2025).rough);
  EXPECT_FALSE(basis("FR", 1945, 2025).rough);
  EXPECT_TRUE(basis("FR", 2001, 1930).rough);
  EXPECT_TRUE(basis("AT", 1946, 2025).rough);
  EXPECT_FALSE(basis("AT", 1947, 2025).rough);
  EXPECT_TRUE(basis("FI", 1913, 2025).rough);
  EXPECT_FALSE(basis("FI", 1914, 2025).rough);
  // The Dutch series from 1900 has no rough year here.
  EXPECT_FALSE(basis("NL", 1900, 2025).rough);
  // Germany: the link at 1991 where one year is before it and the other after.
  EXPECT_TRUE(basis("DE", 1970, 2025).leans_on_link);
  EXPECT_TRUE(basis("DE", 2025, 1990).leans_on_link);
  EXPECT_TRUE(basis("DE", 1990, 1992).leans_on_link);
  // A conversion that only reaches 1991 does not cross the link, and neither does one that starts
  // there.
  EXPECT_FALSE(basis("DE", 1970, 1991).leans_on_link);
  EXPECT_FALSE(basis("DE", 1991, 2025).leans_on_link);
  EXPECT_FALSE(basis("DE", 1962, 1990).leans_on_link);
  // 1962 is Germany's first year and is not rough.
  EXPECT_FALSE(basis("DE", 1962, 1990).rough);
  EXPECT_FALSE(basis("FR", 1970, 2025).leans_on_link);
}

// A worth is one exact ratio: short amounts take the fixed-width path that conversions take,
// with the result of the general path, for every year of every series.
TEST(WorthConversion, ShortAmountsTakeTheFixedWidthPath) {
  // For every year, three pairs: to the last year, from the last year, and to the first year.
  for (const PriceSeries& series : AllPriceSeries()) {
    const std::string_view country = series.country_code;
    for (int year = series.first_year; year <= series.LastYear(); ++year) {
      for (const auto& [from, to] :
           {std::pair{year, series.LastYear()}, std::pair{series.LastYear(), year},
            std::pair{year, series.first_year}}) {
        SCOPED_TRACE(std::string(country) + " " + std::to_string(from) + " " + std::to_string(to));
        const ConversionPath path =
            WorthPath(series, MoneyOfYear(country, from), from, MoneyOfYear(country, to), to, 2);
        // The fixed-width converter uses the same two rates, so its text must match path.Convert
        // written at 2 decimals.
        const FixedWidthConversion fixed(path.from_rate, path.to_rate, 2, kPlain, kPlain);
        // The amounts include a negative half cent and a large amount with cents.
        for (const std::string_view amount : {"1", "12500", "-0.015", "999999999.99", "0.5"}) {
          std::string out;
          // ASSERT: the fixed-width path must accept every one of these short amounts.
          ASSERT_TRUE(fixed.Convert(amount, out)) << amount;
          EXPECT_EQ(out, WriteAmount(*path.Convert(*ReadAmount(amount, kPlain)), 2, kPlain))
              << amount;
        }
      }
    }
  }
}

// One row of the reference the build computed with exact fractions from the published files.
struct ReferenceRow {
  // Money keys as FindMoney takes them.
  std::string country, amount, from, to;  // the moneys' keys
  int from_year = 0, to_year = 0;
  // "link" or "-", matched against basis().leans_on_link.
  std::string two, four, link;  // the result at 2 and at 4 decimals; "link" or "-"
};

// The rows of the file at `path`; `moneys`: rows that name their moneys, else each year's.
std::vector<ReferenceRow> Reference(const char* path, bool moneys) {
  std::ifstream file(path);
  EXPECT_TRUE(file) << path;
  std::vector<ReferenceRow> rows;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream cells(line);
    ReferenceRow row;
    // With moneys true, each row names its moneys; otherwise each year's own money key comes from
    // MoneyOfYear.
    if (moneys) {
      cells >> row.country >> row.amount >> row.from >> row.from_year >> row.to >> row.to_year;
    } else {
      cells >> row.country >> row.amount >> row.from_year >> row.to_year;
      row.from = MoneyOfYear(row.country, row.from_year).key;
      row.to = MoneyOfYear(row.country, row.to_year).key;
    }
    // Both layouts end with the same three columns.
    cells >> row.two >> row.four >> row.link;
    // A short line leaves link empty, and this flags it.
    EXPECT_FALSE(row.link.empty()) << line;
    rows.push_back(std::move(row));
  }
  return rows;
}

void ExpectReference(const std::vector<ReferenceRow>& rows) {
  for (const ReferenceRow& row : rows) {
    const PriceSeries& series = Of(row.country);
    const std::string line = row.country + " " + row.amount + " " + row.from + " " +
                             std::to_string(row.from_year) + " " + row.to + " " +
                             std::to_string(row.to_year);
    // Checks the years first, so that a bad row fails before any converter is built.
    ASSERT_EQ(WorthConversion::Check(series, row.from_year, row.to_year), WorthError::kNone)
        << line;
    const Money& from = M(row.country, row.from, row.from_year);
    const Money& to = M(row.country, row.to, row.to_year);
    // One converter at 2 decimals and one at 4, each compared with its own column.
    for (const auto& [decimals, expected] : {std::pair{2, &row.two}, std::pair{4, &row.four}}) {
      const WorthConversion worth(series, from, row.from_year, to, row.to_year, decimals, kPlain,
                                  kPlain);
      std::string out;
      ASSERT_EQ(worth.Convert(row.amount, out), WorthError::kNone) << line;
      EXPECT_EQ(out, *expected) << line;
      // The basis must agree with the reference on whether the result crosses the link.
      EXPECT_EQ(worth.basis().leans_on_link, row.link == "link") << line;
    }
  }
}

// Every year pair of every series, each amount in the money of its year.
TEST(WorthConversion, MatchesExactFractionsOverEveryYearPair) {
  // The same reference file the PurchasingPower test reads, here with each year's own money.
  const std::vector<ReferenceRow> rows = Reference(KOLVANE_POWER_RESULTS, false);
  std::map<std::string, int> pairs;
  for (const ReferenceRow& row : rows) ++pairs[row.country];
  for (const PriceSeries& series : AllPriceSeries()) {
    const int years = series.LastYear() - series.first_year + 1;
    // Every ordered pair of the series' years, a year to itself included.
    EXPECT_EQ(pairs[std::string(series.country_code)], years * years) << series.country;
  }
  ExpectReference(rows);
}

// Every money of each country into every other, on both sides of each change of money.
TEST(WorthConversion, MatchesExactFractionsAcrossTheMoneys) {
  // Each row names its moneys explicitly.
  const std::vector<ReferenceRow> rows = Reference(KOLVANE_MONEY_RESULTS, true);
  std::map<std::string, std::set<std::pair<std::string, std::string>>> crossings;
  for (const ReferenceRow& row : rows) crossings[row.country].insert({row.from, row.to});
  for (const PriceSeries& series : AllPriceSeries()) {
    const std::size_t moneys = MoneysOfCountry(series.country_code).size();
    // Every ordered pair of the country's moneys, a money to itself included.
    EXPECT_EQ(crossings[std::string(series.country_code)].size(), moneys * moneys);
  }
  ExpectReference(rows);
}

}  // namespace
}  // namespace kolvane
