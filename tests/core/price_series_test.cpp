#include "core/price_series.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace kolvane {
namespace {

TEST(PriceSeries, FranceHoldsInseesFileUnchanged) {
  std::ifstream file(KOLVANE_CORE_DATA "/insee-011813530.csv", std::ios::binary);
  ASSERT_TRUE(file);
  const PriceSeries& france = AllPriceSeries().front();
  std::string line;
  ASSERT_TRUE(std::getline(file, line));
  EXPECT_EQ(line, "annee,indice");
  int year = france.first_year;
  for (; std::getline(file, line); ++year) {
    ASSERT_TRUE(france.HasYear(year)) << line;
    EXPECT_EQ(line, std::to_string(year) + "," + std::string(france.IndexText(year)));
  }
  EXPECT_EQ(year, france.LastYear() + 1);
  EXPECT_EQ(france.first_year, 1901);
  EXPECT_EQ(france.LastYear(), 2025);
  EXPECT_EQ(france.IndexText(france.base_year), "100.0");
  EXPECT_EQ(france.source, "Insee, série 011813530, mise à jour du 5 février 2026");
}

TEST(PriceSeries, MoneysFollowTheYears) {
  const PriceSeries& france = AllPriceSeries().front();
  const struct {
    int year;
    std::string_view code, name;
  } cases[] = {{1901, "FRF", "ancien franc"}, {1959, "FRF", "ancien franc"}, {1960, "FRF", "franc"},
               {2001, "FRF", "franc"},        {2002, "EUR", "euro"},         {2025, "EUR", "euro"}};
  for (const auto& c : cases) {
    EXPECT_EQ(france.MoneyOf(c.year).code, c.code) << c.year;
    EXPECT_EQ(france.MoneyOf(c.year).name, c.name) << c.year;
  }
  EXPECT_EQ(SeriesOfMoney("frf"), &france);
  EXPECT_EQ(SeriesOfMoney("EUR"), &france);
  EXPECT_EQ(SeriesOfMoney("DEM"), nullptr);
  EXPECT_EQ(SeriesOfMoney(""), nullptr);
}

}  // namespace
}  // namespace kolvane
