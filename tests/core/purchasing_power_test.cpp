/*
 * Tests WorthInYear and the PurchasingPower class against published figures, the rounding rule, a
 * reference the build computed for every year pair, the errors for years and moneys a series
 * cannot answer, and which years count as rough. The Worth helper works on France's series and
 * writes the rounded result with a dot and no grouping, or "error N" with the numeric PowerError.
 * The reference test caches one PurchasingPower per country, target year and decimals, then calls
 * Worth with each source year.
 */
#include "core/purchasing_power.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>

#include "core/amount_text.h"

namespace kolvane {
namespace {

constexpr Separators kPlain{U'.', U'\0'};

// France is the first entry of AllPriceSeries.
const PriceSeries& France() { return AllPriceSeries().front(); }

// Dereferences the parse, so it is only given amounts that read as numbers.
DecimalNumber Amount(std::string_view text) { return *ReadNumber(text, kPlain); }

std::string Worth(std::string_view amount, int from, int to, int decimals) {
  const PowerResult result = WorthInYear(France(), Amount(amount), from, to, decimals);
  // The error code is cast to int so that a failure shows up in the compared text.
  if (!result.ok()) return "error " + std::to_string(static_cast<int>(result.error));
  return WriteAmount(result.value, decimals, kPlain);
}

TEST(PurchasingPower, GivesInseesPublishedExamples) {
  EXPECT_EQ(Worth("1000", 2001, 2011, 2), "181.50");  // francs of 2001 in euros of 2011
  // Amounts of 1951 are old francs, so 1000 of them are 10 francs before the index ratio applies.
  EXPECT_EQ(Worth("1000", 1951, 2001, 2), "127.92");  // old francs in francs: INSEE says 128
  EXPECT_EQ(Worth("100", 1998, 2013, 2), "19.39");
  // The reverse direction: one euro of 2011 expressed in francs of 2001.
  EXPECT_EQ(Worth("1", 2011, 2001, 2), "5.51");    // INSEE's coefficient 5.510
  EXPECT_EQ(Worth("1", 2011, 2001, 4), "5.5095");  // 6.55957 × 67.16 / 79.96
}

TEST(PurchasingPower, RoundsOnceHalfAwayFromZero) {
  // Within the same year the ratio is 1, so only rounding acts: 0.005 rounds away from zero to
  // 0.01.
  EXPECT_EQ(Worth("0.005", 2025, 2025, 2), "0.01");
  EXPECT_EQ(Worth("-0.005", 2025, 2025, 2), "-0.01");
  // -0.004 rounds to zero and is written without a minus sign.
  EXPECT_EQ(Worth("-0.004", 2025, 2025, 2), "0.00");
  // 100 old francs of 1959 are 1 franc of 1959, then worth 7.96 / 7.68 of 1960.
  EXPECT_EQ(Worth("100", 1959, 1960, 4), "1.0365");
  // 6.55957 francs of 2001 are one euro, then carried into 2002 by one year's index ratio.
  EXPECT_EQ(Worth("6.55957", 2001, 2002, 4), "1.0194");
}

TEST(PurchasingPower, GivesTheWorthOfAustrianAndFinnishAmounts) {
  const struct {
    std::string_view country, amount;
    int from, to;
    std::string_view worth;
  } cases[] = {
      {"FR", "12500", 1975, 2025, "10350.97"},  // francs of 1975 in euros of 2025
      {"AT", "1000", 1970, 2025, "440.93"},     // schillings in euros
      {"FI", "1000", 1950, 2025, "48.21"},      // old markkaa in euros
      {"FI", "1000", 1980, 2025, "604.59"},     // markkaa in euros
      {"FI", "100", 1962, 1963, "1.05"},        // 100 old markkaa of 1962 are 1 markka then
      {"AT", "13.7603", 2001, 2002, "1.02"},    // the euro's rate, and a year's inflation
      {"AT", "1", 2025, 1946, "0.22"},          // euros of 2025 in schillings of 1946
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + std::to_string(c.from));
    const PowerResult result =
        WorthInYear(*SeriesOfCountry(c.country), Amount(c.amount), c.from, c.to, 2);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(WriteAmount(result.value, 2, kPlain), c.worth);
  }
}

// The reference the build computed with exact fractions from the published files: every year
// pair of every series, rounded to 2 and to 4 decimals.
TEST(PurchasingPower, MatchesExactFractionsOverEveryYearPair) {
  // Each line that is not blank or a comment reads "country amount from to two four", separated by
  // whitespace.
  std::ifstream file(KOLVANE_POWER_RESULTS);
  ASSERT_TRUE(file);
  // One converter per key, because a PurchasingPower fixes the country, the target year and the
  // decimals.
  std::map<std::tuple<std::string, int, int>, PurchasingPower> rules;
  auto rule = [&](const std::string& country, int to, int decimals) -> const PurchasingPower& {
    const auto key = std::make_tuple(country, to, decimals);
    auto found = rules.find(key);
    if (found == rules.end()) {
      // std::map keeps references stable across later inserts, so the returned reference stays
      // valid.
      found = rules.emplace(key, PurchasingPower(*SeriesOfCountry(country), to, decimals)).first;
    }
    return found->second;
  };
  std::map<std::string, int> pairs;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream cells(line);
    std::string country, amount, two, four;
    int from = 0, to = 0;
    // A short line leaves the missing fields empty or zero, and the comparisons below then fail.
    cells >> country >> amount >> from >> to >> two >> four;
    const DecimalNumber value = Amount(amount);
    // Only the source year varies per call; the target and the decimals are fixed in the cached
    // object.
    const PowerResult r2 = rule(country, to, 2).Worth(value, from);
    const PowerResult r4 = rule(country, to, 4).Worth(value, from);
    ASSERT_TRUE(r2.ok() && r4.ok()) << line;
    EXPECT_EQ(WriteAmount(r2.value, 2, kPlain), two) << line;
    EXPECT_EQ(WriteAmount(r4.value, 4, kPlain), four) << line;
    ++pairs[country];
  }
  for (const PriceSeries& series : AllPriceSeries()) {
    const int years = series.LastYear() - series.first_year + 1;
    // Every ordered pair, including a year to itself: France from 1901 to 2025 spans 125 years, so
    // 15625 lines.
    EXPECT_EQ(pairs[std::string(series.country_code)], years * years) << series.country;
  }
}

TEST(PurchasingPower, RefusesWhatTheSeriesCannotAnswer) {
  const PriceSeries& france = France();
  // 1900 is just before France's first year, and 2026 just after its last.
  EXPECT_EQ(WorthInYear(france, Amount("1"), 1900, 2025, 2).error, PowerError::kYearOutsideSeries);
  EXPECT_EQ(WorthInYear(france, Amount("1"), 1985, 2026, 2).error, PowerError::kYearOutsideSeries);
  // No amount is too large: past 128 bits the arithmetic goes on in GMP's integers.
  EXPECT_EQ(WorthInYear(france, Amount("1e30"), 1985, 2025, 2).error, PowerError::kNone);

  // Money codes match regardless of case; a money of the country used outside its own years gives
  // kNotMoneyOfYear, and a code that is not among the country's moneys gives kNoSeries.
  const struct {
    std::string_view code;
    int year;
    PowerError error;
  } moneys[] = {
      {"FRF", 1901, PowerError::kNone},
      {"frf", 1959, PowerError::kNone},
      {"FRF", 2001, PowerError::kNone},
      {"eur", 2002, PowerError::kNone},
      {"EUR", 1985, PowerError::kNotMoneyOfYear},
      {"FRF", 2002, PowerError::kNotMoneyOfYear},
      {"DEM", 1985, PowerError::kNoSeries},
      {"XYZ", 1985, PowerError::kNoSeries},
      {"FRF", 1900, PowerError::kYearOutsideSeries},
      {"ATS", 1985, PowerError::kNoSeries},  // another country's money
  };
  for (const auto& m : moneys) {
    EXPECT_EQ(CheckMoneyOfYear(france, m.code, m.year), m.error) << m.code << " " << m.year;
  }

  const PriceSeries& austria = *SeriesOfCountry("AT");
  const PriceSeries& finland = *SeriesOfCountry("FI");
  EXPECT_EQ(CheckMoneyOfYear(austria, "ATS", 1946), PowerError::kNone);
  EXPECT_EQ(CheckMoneyOfYear(austria, "ats", 2001), PowerError::kNone);
  EXPECT_EQ(CheckMoneyOfYear(austria, "ATS", 2002), PowerError::kNotMoneyOfYear);
  EXPECT_EQ(CheckMoneyOfYear(austria, "EUR", 2002), PowerError::kNone);
  EXPECT_EQ(CheckMoneyOfYear(austria, "ATS", 1945), PowerError::kYearOutsideSeries);
  EXPECT_EQ(CheckMoneyOfYear(finland, "FIM", 1860), PowerError::kNone);  // old markkaa
  EXPECT_EQ(CheckMoneyOfYear(finland, "FIM", 1963), PowerError::kNone);
  // In Finland's series the euro is not the money of 2001.
  EXPECT_EQ(CheckMoneyOfYear(finland, "EUR", 2001), PowerError::kNotMoneyOfYear);
  EXPECT_EQ(CheckMoneyOfYear(finland, "FRF", 1985), PowerError::kNoSeries);
  EXPECT_EQ(WorthInYear(austria, Amount("1"), 1945, 2025, 2).error, PowerError::kYearOutsideSeries);
}

TEST(PurchasingPower, KnowsTheRoughYears) {
  // Roughness depends on the target year too: toward 1930, even the source year 2001 counts as
  // rough.
  const PurchasingPower to_today(France(), 2025, 2), to_1930(France(), 1930, 2);
  EXPECT_TRUE(to_today.IsRough(1944));
  EXPECT_FALSE(to_today.IsRough(1945));
  EXPECT_TRUE(to_1930.IsRough(2001));

  const PurchasingPower austria(*SeriesOfCountry("AT"), 2025, 2);
  EXPECT_TRUE(austria.IsRough(1946));  // April to December only
  EXPECT_FALSE(austria.IsRough(1947));
  const PurchasingPower finland(*SeriesOfCountry("FI"), 2025, 2);
  EXPECT_TRUE(finland.IsRough(1913));  // reconstructed
  EXPECT_FALSE(finland.IsRough(1914));
}

}  // namespace
}  // namespace kolvane
