#include "core/purchasing_power.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/amount_text.h"

namespace kolvane {
namespace {

constexpr Separators kPlain{U'.', U'\0'};

const PriceSeries& France() { return AllPriceSeries().front(); }

DecimalNumber Amount(std::string_view text) { return *ReadNumber(text, kPlain); }

std::string Worth(std::string_view amount, int from, int to, int decimals) {
  const PowerResult result = WorthInYear(France(), Amount(amount), from, to, decimals);
  if (!result.ok()) return "error " + std::to_string(static_cast<int>(result.error));
  return WriteAmount(result.value, decimals, kPlain);
}

TEST(PurchasingPower, GivesInseesPublishedExamples) {
  EXPECT_EQ(Worth("1000", 2001, 2011, 2), "181.50");  // francs of 2001 in euros of 2011
  EXPECT_EQ(Worth("1000", 1951, 2001, 2), "127.92");  // old francs in francs: INSEE says 128
  EXPECT_EQ(Worth("100", 1998, 2013, 2), "19.39");
  EXPECT_EQ(Worth("1", 2011, 2001, 2), "5.51");    // INSEE's coefficient 5.510
  EXPECT_EQ(Worth("1", 2011, 2001, 4), "5.5095");  // 6.55957 × 67.16 / 79.96
}

TEST(PurchasingPower, RoundsOnceHalfAwayFromZero) {
  EXPECT_EQ(Worth("0.005", 2025, 2025, 2), "0.01");
  EXPECT_EQ(Worth("-0.005", 2025, 2025, 2), "-0.01");
  EXPECT_EQ(Worth("-0.004", 2025, 2025, 2), "0.00");
  // 100 old francs of 1959 are 1 franc of 1959, then worth 7.96 / 7.68 of 1960.
  EXPECT_EQ(Worth("100", 1959, 1960, 4), "1.0365");
  EXPECT_EQ(Worth("6.55957", 2001, 2002, 4), "1.0194");
}

TEST(PurchasingPower, MatchesExactFractionsOverEveryYear) {
  std::ifstream file(KOLVANE_CORE_FIXTURES "/purchasing_power_results.tsv");
  ASSERT_TRUE(file);
  const PriceSeries& france = France();
  int count = 0;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream cells(line);
    std::string amount, two, four;
    int from = 0, to = 0;
    cells >> amount >> from >> to >> two >> four;
    const DecimalNumber value = Amount(amount);
    const PurchasingPower rule2(france, to, 2), rule4(france, to, 4);
    const PowerResult r2 = rule2.Worth(value, from), r4 = rule4.Worth(value, from);
    ASSERT_TRUE(r2.ok() && r4.ok()) << line;
    EXPECT_EQ(WriteAmount(r2.value, 2, kPlain), two) << line;
    EXPECT_EQ(WriteAmount(r4.value, 4, kPlain), four) << line;
    ++count;
  }
  EXPECT_EQ(count, 125 * 9);
}

TEST(PurchasingPower, RefusesWhatTheSeriesCannotAnswer) {
  const PriceSeries& france = France();
  EXPECT_EQ(WorthInYear(france, Amount("1"), 1900, 2025, 2).error, PowerError::kYearOutsideSeries);
  EXPECT_EQ(WorthInYear(france, Amount("1"), 1985, 2026, 2).error, PowerError::kYearOutsideSeries);
  // No amount is too large: past 128 bits the arithmetic goes on in GMP's integers.
  EXPECT_EQ(WorthInYear(france, Amount("1e30"), 1985, 2025, 2).error, PowerError::kNone);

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
  };
  for (const auto& m : moneys) {
    EXPECT_EQ(CheckMoneyOfYear(france, m.code, m.year), m.error) << m.code << " " << m.year;
  }
}

TEST(PurchasingPower, KnowsTheRoughYears) {
  const PurchasingPower to_today(France(), 2025, 2), to_1930(France(), 1930, 2);
  EXPECT_TRUE(to_today.IsRough(1944));
  EXPECT_FALSE(to_today.IsRough(1945));
  EXPECT_TRUE(to_1930.IsRough(2001));
}

}  // namespace
}  // namespace kolvane
