/*
 * Checks the compiled price series against the CSV files they are built from, the invariants every
 * series keeps, each series' money list against the money table, lookup by money and by country
 * code, and the Python generator that turns a CSV into C++ tables. FileRows and ExpectTable
 * compare each table to its file row by row, starting at the table's first year. A series with a
 * nonzero link_year also carries an earlier table read from earlier_file. The generator tests run
 * the build's script through std::system in a scratch folder per test, then inspect its exit
 * status, its standard error and the file it wrote.
 */
#include "core/price_series.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/money_table.h"

namespace kolvane {
namespace {

// Dereferences the lookup's result without a check, so callers pass only country codes the series
// table holds.
const PriceSeries& Of(std::string_view country) { return *SeriesOfCountry(country); }

// The lines of a published file after its header, each "year,index".
std::vector<std::string> FileRows(std::string_view name) {
  // Binary mode keeps any "\r" at the end of each row, so a file with CRLF endings fails the row
  // comparison in ExpectTable.
  std::ifstream file(std::string(KOLVANE_CORE_DATA "/") + std::string(name), std::ios::binary);
  // EXPECT rather than ASSERT, because the function returns a value; an unopened file gives an
  // empty header and no rows, and the caller's size check then reports the mismatch.
  EXPECT_TRUE(file) << name;
  std::string line;
  // The header line is consumed here so that only data rows are collected.
  std::getline(file, line);
  EXPECT_EQ(line, "annee,indice") << name;
  std::vector<std::string> rows;
  while (std::getline(file, line)) rows.push_back(line);
  return rows;
}

// Each table, row for row, as its file writes it.
void ExpectTable(std::string_view file, int first_year, std::span<const std::string_view> values) {
  SCOPED_TRACE(file);
  const std::vector<std::string> rows = FileRows(file);
  // ASSERT returns from this helper only, before values is indexed past its end; the calling test
  // goes on with the next table.
  ASSERT_EQ(rows.size(), values.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Row i must carry year first_year + i, so a missing, repeated or reordered year shows as a
    // mismatch; with first_year 1990 and values[0] "100", the expected row is "1990,100".
    EXPECT_EQ(rows[i],
              std::to_string(first_year + static_cast<int>(i)) + "," + std::string(values[i]));
  }
}

TEST(PriceSeries, EachHoldsItsPublishedFilesUnchanged) {
  for (const PriceSeries& series : AllPriceSeries()) {
    SCOPED_TRACE(series.country);
    // The later table is read from TableFirstYear, which KeepTheRulesOfEveryEdition pins to
    // link_year when a link exists.
    ExpectTable(series.file, series.TableFirstYear(), series.indices);
    // A link_year of 0 means the series has a single table and no earlier edition.
    if (series.link_year != 0) {
      ExpectTable(series.earlier_file, series.first_year, series.earlier_indices);
    } else {
      EXPECT_TRUE(series.earlier_indices.empty());
    }
  }
}

// The rules every series keeps, whatever its edition: an index for every year from its first
// to its last, each positive, a link the earlier table reaches, rough years inside the
// series, a base year of 100 where its whole year is the base, moneys for every year.
TEST(PriceSeries, KeepTheRulesOfEveryEdition) {
  // A dot as the decimal mark and U'\0' as the grouping mark, matching how the CSV files write
  // indices.
  constexpr Separators kPublished{U'.', U'\0'};
  std::set<std::string_view> codes;
  for (const PriceSeries& series : AllPriceSeries()) {
    SCOPED_TRACE(series.country);
    // insert returns false in .second on a duplicate, so two series sharing a code fail here.
    EXPECT_TRUE(codes.insert(series.country_code).second);
    // Looking a series up by its own code must give back this very object, compared by address.
    EXPECT_EQ(SeriesOfCountry(series.country_code), &series);
    // A series must span at least two years.
    EXPECT_LT(series.first_year, series.LastYear());
    for (int year = series.first_year; year <= series.LastYear(); ++year) {
      // ASSERT ends the test at the first gap, before IndexText is called for that year.
      ASSERT_TRUE(series.HasYear(year));
      const std::optional<DecimalNumber> index = ReadNumber(series.IndexText(year), kPublished);
      ASSERT_TRUE(index) << year;
      // Each index must be strictly positive.
      EXPECT_FALSE(index->IsZero() || index->IsNegative()) << year;
    }
    // HasYear must be false just outside both ends, so the range is exact.
    EXPECT_FALSE(series.HasYear(series.first_year - 1));
    EXPECT_FALSE(series.HasYear(series.LastYear() + 1));
    if (series.link_year != 0) {
      // The earlier table reaches the link year, the later one starts there.
      EXPECT_GT(series.link_year, series.first_year);
      // The earlier table covers first_year through first_year + size - 1; its last year must be
      // at least link_year, so both tables hold the link year.
      EXPECT_GE(series.first_year + static_cast<int>(series.earlier_indices.size()) - 1,
                series.link_year);
      // The later table starts exactly at the link year.
      EXPECT_EQ(series.TableFirstYear(), series.link_year);
      // Offsetting earlier_base_year by first_year indexes the earlier table; the index at its
      // base year must read exactly 100.
      EXPECT_EQ(*ReadNumber(series.earlier_indices[series.earlier_base_year - series.first_year],
                            kPublished),
                DecimalNumber::FromDigits(false, "100", 0));
    }
    // rough_before must lie within the series' own years.
    EXPECT_GE(series.rough_before, series.first_year);
    EXPECT_LE(series.rough_before, series.LastYear());
    // The 100 check runs only when the base year is in the series and its base covers January to
    // December; a base of only some months skips it.
    if (series.HasYear(series.base_year) && series.base_first_month == 1 &&
        series.base_last_month == 12) {
      EXPECT_EQ(*ReadNumber(series.IndexText(series.base_year), kPublished),
                DecimalNumber::FromDigits(false, "100", 0));
    }
    // Every series needs at least one money in the money table.
    EXPECT_FALSE(MoneysOfCountry(series.country_code).empty());
    EXPECT_FALSE(series.source.empty());
    EXPECT_FALSE(series.country.empty());
    EXPECT_FALSE(series.country_with_article.empty());
  }
  // Counts distinct codes: exactly five series are expected.
  EXPECT_EQ(codes.size(), 5u);
}

// The moneys of each series in the old form, made from the money table.
TEST(PriceSeries, MoneysFollowTheYears) {
  for (const PriceSeries& series : AllPriceSeries()) {
    SCOPED_TRACE(series.country);
    // The series' own money list must have as many entries as the money table gives for the
    // country.
    ASSERT_EQ(series.moneys.size(), MoneysOfCountry(series.country_code).size());
    // The first money starts at the series' first year, so that year has a money.
    EXPECT_EQ(series.moneys.front().first_year, series.first_year);
    for (int year = series.first_year; year <= series.LastYear(); ++year) {
      const Money& money = MoneyOfYear(series.country_code, year);
      const SeriesMoney& old = series.MoneyOf(year);
      EXPECT_EQ(old.code, money.Code());
      EXPECT_EQ(old.name, money.Singular());
      EXPECT_EQ(old.plural, money.Plural());
      // units_per_euro is stored as text; read as a number, it must equal the money table's exact
      // rate.
      EXPECT_EQ(*ReadNumber(old.units_per_euro, Separators{U'.', U'\0'}), money.UnitsPerEuro());
    }
  }
  // In 1959 the money is the old franc, 100 to the franc, so its rate is 100 times 6.55957.
  EXPECT_EQ(SeriesOfCountry("FR")->MoneyOf(1959).units_per_euro, "655.957");
}

TEST(PriceSeries, AreFoundByMoneyAndByCountry) {
  // Money codes match regardless of case.
  EXPECT_EQ(SeriesOfMoney("frf"), &Of("FR"));
  EXPECT_EQ(SeriesOfMoney("ATS"), &Of("AT"));
  EXPECT_EQ(SeriesOfMoney("fim"), &Of("FI"));
  EXPECT_EQ(SeriesOfMoney("NLG"), &Of("NL"));
  EXPECT_EQ(SeriesOfMoney("dem"), &Of("DE"));
  EXPECT_EQ(SeriesOfMoney("EUR"), &Of("FR"));  // the euro names no country: France's
  // A money with no series behind it gives nullptr.
  EXPECT_EQ(SeriesOfMoney("ESP"), nullptr);
  EXPECT_EQ(SeriesOfMoney(""), nullptr);
  // Country codes match regardless of case as well; France is the first series and Austria the
  // second.
  EXPECT_EQ(SeriesOfCountry("fr"), &AllPriceSeries()[0]);
  EXPECT_EQ(SeriesOfCountry("At"), &AllPriceSeries()[1]);
  EXPECT_EQ(SeriesOfCountry("ES"), nullptr);
  // A prefix of a code does not match.
  EXPECT_EQ(SeriesOfCountry("F"), nullptr);
}

// The build's generator of the tables, run on one file.
struct Generated {
  // The raw value std::system returns; the tests only compare it with zero.
  int status;
  std::string message;  // its standard error
  std::string source;   // what it wrote
};

// Writes csv to a scratch file and runs the generator under Python with the output path and a
// "Test=" argument naming the table; standard error goes to err.txt.
Generated Generate(const std::string& csv) {
  // A folder of each test's own: ctest may run them at once.
  const std::filesystem::path dir = std::filesystem::path(KOLVANE_TEST_SCRATCH) /
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name();
  // create_directories succeeds when the folder already exists, so reruns reuse it.
  std::filesystem::create_directories(dir);
  const std::filesystem::path input = dir / "series.csv", output = dir / "tables.cpp",
                              err = dir / "err.txt";
  // The output from an earlier run is removed first, so an empty source means this run wrote
  // nothing.
  std::filesystem::remove(output);
  // Binary mode writes "\r\n" unchanged, which the CRLF case needs.
  std::ofstream(input, std::ios::binary) << csv;
  // Each path is quoted so that it stays one shell word; "Test=" gives the table the name kTest
  // and the function TestIndices checked below.
  const std::string command = "'" KOLVANE_PYTHON "' '" KOLVANE_SERIES_GENERATOR "' '" +
                              output.string() + "' Test='" + input.string() + "' 2>'" +
                              err.string() + "'";
  const int status = std::system(command.c_str());
  // A missing file leaves the stream failed, and the read yields an empty string.
  auto read = [](const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  };
  return {status, read(err), read(output)};
}

TEST(PriceSeriesTables, AreWrittenFromAWellFormedFile) {
  // The last row has no trailing newline, and an index below 1 is accepted.
  const Generated lf = Generate("annee,indice\n1999,0.5\n2000,100\n2001,101.25");
  EXPECT_EQ(lf.status, 0) << lf.message;
  // Indices stay as exact text, quoted, in file order.
  EXPECT_NE(lf.source.find(R"("0.5", "100", "101.25")"), std::string::npos) << lf.source;
  // The generated function pairs the first year, 1999, with the table kTest.
  EXPECT_NE(lf.source.find("PublishedIndices TestIndices() { return {1999, kTest}; }"),
            std::string::npos)
      << lf.source;
  // CRLF line endings are accepted as well.
  EXPECT_EQ(Generate("annee,indice\r\n1999,1.5\r\n2000,2\r\n").status, 0);
}

TEST(PriceSeriesTables, RefuseAMalformedFileAndWriteNothing) {
  // Each case pairs the input with a piece of the expected error message, matched as a substring.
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
    // Every malformed file must make the script exit with a nonzero status.
    EXPECT_NE(run.status, 0);
    // Errors carry the script's name as a prefix.
    EXPECT_NE(run.message.find("price_series_tables.py: "), std::string::npos) << run.message;
    EXPECT_NE(run.message.find(c.message), std::string::npos) << run.message;
    // The output was removed before the run, so an empty string proves nothing was written.
    EXPECT_EQ(run.source, "");
  }
}

}  // namespace
}  // namespace kolvane
