#include "core/price_series.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace kolvane {
namespace {

const PriceSeries& Of(std::string_view country) { return *SeriesOfCountry(country); }

TEST(PriceSeries, EachHoldsItsPublishedFileUnchanged) {
  ASSERT_EQ(AllPriceSeries().size(), 3u);
  for (const PriceSeries& series : AllPriceSeries()) {
    SCOPED_TRACE(series.file);
    std::ifstream file(std::string(KOLVANE_CORE_DATA "/") + std::string(series.file),
                       std::ios::binary);
    ASSERT_TRUE(file);
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    EXPECT_EQ(line, "annee,indice");
    int year = series.first_year;
    for (; std::getline(file, line); ++year) {
      ASSERT_TRUE(series.HasYear(year)) << line;
      EXPECT_EQ(line, std::to_string(year) + "," + std::string(series.IndexText(year)));
    }
    EXPECT_EQ(year, series.LastYear() + 1);
  }
}

TEST(PriceSeries, KnowTheirYearsBaseAndSource) {
  const struct {
    std::string_view code, country, with_article;
    int first, last, base, rough_before;
    std::string_view source_start;
  } cases[] = {
      {"FR", "France", "la France", 1901, 2025, 2025, 1945,
       "Insee, série 011813530, mise à jour du 5 février 2026"},
      {"AT", "Autriche", "l'Autriche", 1946, 2025, 1938, 1947, "Quelle: Statistik Austria, "},
      {"FI", "Finlande", "la Finlande", 1860, 2025, 1914, 1914, "Source : Statistics Finland, "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const PriceSeries& series = Of(c.code);
    EXPECT_EQ(series.country, c.country);
    EXPECT_EQ(series.country_with_article, c.with_article);
    EXPECT_EQ(series.first_year, c.first);
    EXPECT_EQ(series.LastYear(), c.last);
    EXPECT_EQ(series.base_year, c.base);
    EXPECT_EQ(series.rough_before, c.rough_before);
    EXPECT_TRUE(series.source.starts_with(c.source_start)) << series.source;
  }
  EXPECT_EQ(Of("FR").IndexText(2025), "100.0");
  EXPECT_NE(Of("AT").source.find("CC BY 4.0"), std::string_view::npos);
  EXPECT_NE(Of("FI").source.find("CC BY 4.0"), std::string_view::npos);
}

TEST(PriceSeries, MoneysFollowTheYears) {
  const struct {
    std::string_view country;
    int year;
    std::string_view code, name, units;
  } cases[] = {
      {"FR", 1901, "FRF", "ancien franc", "655.957"},
      {"FR", 1959, "FRF", "ancien franc", "655.957"},
      {"FR", 1960, "FRF", "franc", "6.55957"},
      {"FR", 2001, "FRF", "franc", "6.55957"},
      {"FR", 2002, "EUR", "euro", "1"},
      {"FR", 2025, "EUR", "euro", "1"},
      {"AT", 1946, "ATS", "schilling", "13.7603"},
      {"AT", 2001, "ATS", "schilling", "13.7603"},
      {"AT", 2002, "EUR", "euro", "1"},
      {"FI", 1860, "FIM", "ancien mark finlandais", "594.573"},
      {"FI", 1962, "FIM", "ancien mark finlandais", "594.573"},
      {"FI", 1963, "FIM", "mark finlandais", "5.94573"},
      {"FI", 2001, "FIM", "mark finlandais", "5.94573"},
      {"FI", 2002, "EUR", "euro", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + std::to_string(c.year));
    const SeriesMoney& money = Of(c.country).MoneyOf(c.year);
    EXPECT_EQ(money.code, c.code);
    EXPECT_EQ(money.name, c.name);
    EXPECT_EQ(money.units_per_euro, c.units);
  }
  EXPECT_EQ(Of("FI").MoneyOf(1950).plural, "anciens marks finlandais");
  EXPECT_EQ(Of("AT").MoneyOf(1970).plural, "schillings");
}

TEST(PriceSeries, AreFoundByMoneyAndByCountry) {
  EXPECT_EQ(SeriesOfMoney("frf"), &Of("FR"));
  EXPECT_EQ(SeriesOfMoney("ATS"), &Of("AT"));
  EXPECT_EQ(SeriesOfMoney("fim"), &Of("FI"));
  EXPECT_EQ(SeriesOfMoney("EUR"), &Of("FR"));  // the euro names no country: France's
  EXPECT_EQ(SeriesOfMoney("DEM"), nullptr);
  EXPECT_EQ(SeriesOfMoney(""), nullptr);
  EXPECT_EQ(SeriesOfCountry("fr"), &AllPriceSeries()[0]);
  EXPECT_EQ(SeriesOfCountry("At"), &AllPriceSeries()[1]);
  EXPECT_EQ(SeriesOfCountry("FI"), &AllPriceSeries()[2]);
  EXPECT_EQ(SeriesOfCountry("DE"), nullptr);
  EXPECT_EQ(SeriesOfCountry("F"), nullptr);
}

// The build's generator of the tables, run on one file.
struct Generated {
  int status;
  std::string message;  // its standard error
  std::string source;   // what it wrote
};

Generated Generate(const std::string& csv) {
  // A folder of each test's own: ctest may run them at once.
  const std::filesystem::path dir = std::filesystem::path(KOLVANE_TEST_SCRATCH) /
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::filesystem::create_directories(dir);
  const std::filesystem::path input = dir / "series.csv", output = dir / "tables.cpp",
                              err = dir / "err.txt";
  std::filesystem::remove(output);
  std::ofstream(input, std::ios::binary) << csv;
  const std::string command = "'" KOLVANE_PYTHON "' '" KOLVANE_SERIES_GENERATOR "' '" +
                              output.string() + "' Test='" + input.string() + "' 2>'" +
                              err.string() + "'";
  const int status = std::system(command.c_str());
  auto read = [](const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  };
  return {status, read(err), read(output)};
}

TEST(PriceSeriesTables, AreWrittenFromAWellFormedFile) {
  const Generated lf = Generate("annee,indice\n1999,0.5\n2000,100\n2001,101.25");
  EXPECT_EQ(lf.status, 0) << lf.message;
  EXPECT_NE(lf.source.find(R"("0.5", "100", "101.25")"), std::string::npos) << lf.source;
  EXPECT_NE(lf.source.find("PublishedIndices TestIndices() { return {1999, kTest}; }"),
            std::string::npos)
      << lf.source;
  EXPECT_EQ(Generate("annee,indice\r\n1999,1.5\r\n2000,2\r\n").status, 0);
}

TEST(PriceSeriesTables, RefuseAMalformedFileAndWriteNothing) {
  const struct {
    const char* rule;
    std::string csv;
    std::string message;
  } cases[] = {
      {"an empty file", "", ":1: the header must be 'annee,indice', not nothing"},
      {"another header", "year,index\n2000,1\n", ":1: the header must be 'annee,indice'"},
      {"a byte-order mark",
       "\xEF\xBB\xBF"
       "annee,indice\n2000,1\n",
       "byte 1 is not ASCII"},
      {"no row", "annee,indice\n", "no row after the header"},
      {"a decimal comma", "annee,indice\n2000,1,5\n", ":2: 3 fields in '2000,1,5'"},
      {"a blank line", "annee,indice\n2000,1\n\n2001,2\n", ":3: 1 fields in ''"},
      {"a year missing", "annee,indice\n2000,1\n2002,2\n", ":3: the year 2002 where 2001 was due"},
      {"years in reverse", "annee,indice\n2001,1\n2000,2\n", ":3: the year 2000 where 2002"},
      {"a year of two digits", "annee,indice\n85,1\n", ":2: '85' is not a year"},
      {"an index in words", "annee,indice\n2000,n/a\n", ":2: 'n/a' is not an index"},
      {"a negative index", "annee,indice\n2000,-1\n", ":2: '-1' is not an index"},
      {"an exponent", "annee,indice\n2000,1e3\n", ":2: '1e3' is not an index"},
      {"a zero index", "annee,indice\n2000,0.00\n", ":2: the index '0.00' is zero"},
      {"too many decimals", "annee,indice\n2000,1.0000000001\n", "more digits than the engine"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    const Generated run = Generate(c.csv);
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.message.find("price_series_tables.py: "), std::string::npos) << run.message;
    EXPECT_NE(run.message.find(c.message), std::string::npos) << run.message;
    EXPECT_EQ(run.source, "");
  }
}

}  // namespace
}  // namespace kolvane
