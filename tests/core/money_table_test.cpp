/*
 * Checks the table that gives each country with a price series its chain of moneys by year. The
 * first test walks every series: the moneys must follow one another from year 0 to 9999 and end in
 * the euro from 2002, and lookups by key or by year must land on the same entries. The second test
 * pins rates, names, symbols and year ranges for chosen moneys. The third checks lookup by key or
 * currency code in any case within a year, and finding a country from a money.
 */
#include "core/money_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/amount_text.h"
#include "core/price_series.h"

namespace kolvane {
namespace {

// A point decimal with no grouping, so WriteAmount writes a rate as bare digits such as 655.957.
constexpr Separators kPlain{U'.', U'\0'};

// The rules every country's moneys keep: one after another with no gap, from the start of
// time to the end, each worth a positive number of euros, named, its key its own.
TEST(MoneyTable, EachSeriesCountsInContiguousMoneys) {
  for (const PriceSeries& series : AllPriceSeries()) {
    SCOPED_TRACE(series.country);
    const std::span<const Money> moneys = MoneysOfCountry(series.country_code);
    // At least two moneys, because the chain starts at year 0 and ends with a euro money that
    // starts in 2002, so something must come first.
    ASSERT_GE(moneys.size(), 2u);
    EXPECT_EQ(moneys.front().first_year, 0);
    EXPECT_EQ(moneys.back().last_year, 9999);
    EXPECT_TRUE(moneys.back().currency->IsEuro());
    EXPECT_EQ(moneys.back().first_year, 2002);
    std::set<std::string> keys;
    for (std::size_t i = 0; i < moneys.size(); ++i) {
      const Money& money = moneys[i];
      SCOPED_TRACE(money.key);
      EXPECT_EQ(money.country, series.country_code);
      EXPECT_LE(money.first_year, money.last_year);
      if (i > 0) {
        // Each money starts the year after the previous one ends, as the old franc ends in 1959
        // and the new one starts in 1960.
        EXPECT_EQ(money.first_year, moneys[i - 1].last_year + 1);
      }
      EXPECT_FALSE(money.UnitsPerEuro().IsZero());
      EXPECT_FALSE(money.UnitsPerEuro().IsNegative());
      EXPECT_FALSE(money.Singular().empty());
      EXPECT_FALSE(money.Plural().empty());
      // insert reports false for a key already seen, so a key repeated within one country fails
      // here.
      EXPECT_TRUE(keys.insert(std::string(money.key)).second);
      // A key finds its money even in years outside its range, here 1000 and 3000.
      EXPECT_EQ(FindMoney(series.country_code, money.key, 1000), &money);
      EXPECT_EQ(FindMoney(series.country_code, money.key, 3000), &money);
      // The money of each of its years, as far as the series goes.
      for (int year : {money.first_year, money.last_year}) {
        // Only years the series itself holds are asked of MoneyOfYear.
        if (series.HasYear(year)) {
          EXPECT_EQ(&MoneyOfYear(series.country_code, year), &money);
        }
      }
      // The euro is left out because several countries share it, and CountryOfMoney("EUR") is
      // empty below.
      if (!money.currency->IsEuro()) {
        EXPECT_EQ(CountryOfMoney(money.key), series.country_code);
      }
    }
    // Years just before and just after the series fall to the first and the last money.
    EXPECT_EQ(&MoneyOfYear(series.country_code, series.first_year - 1), &moneys.front());
    EXPECT_EQ(&MoneyOfYear(series.country_code, series.LastYear() + 1), &moneys.back());
  }
}

TEST(MoneyTable, NamesEachMoneyOnce) {
  const struct {
    std::string_view country, key;
    int first, last;
    std::string_view units, singular, plural, symbol;
  } cases[] = {
      {"FR", "ancien-FRF", 0, 1959, "655.957", "ancien franc", "anciens francs", ""},
      {"FR", "nouveau-FRF", 1960, 2001, "6.55957", "franc", "francs", "F"},
      {"FR", "EUR", 2002, 9999, "1", "euro", "euros", "€"},
      {"AT", "ATS", 0, 2001, "13.7603", "schilling", "schillings", "S"},
      {"FI", "ancien-FIM", 0, 1962, "594.573", "ancien mark finlandais", "anciens marks finlandais",
       ""},
      {"FI", "nouveau-FIM", 1963, 2001, "5.94573", "mark finlandais", "marks finlandais", "mk"},
      {"NL", "NLG", 0, 2001, "2.20371", "florin néerlandais", "florins néerlandais", "fl"},
      {"DE", "DEM", 0, 2001, "1.95583", "deutsche mark", "deutsche marks", "DM"},
      {"DE", "EUR", 2002, 9999, "1", "euro", "euros", "€"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + std::string(c.key));
    const Money* money = FindMoney(c.country, c.key, 2000);
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->first_year, c.first);
    EXPECT_EQ(money->last_year, c.last);
    // Decimals written are minus the rate's exponent, and never fewer than zero: 6.55957 has
    // exponent -5 and is written with 5 decimals, while 1 has exponent 0 and is written with none.
    EXPECT_EQ(
        WriteAmount(money->UnitsPerEuro(),
                    -money->UnitsPerEuro().Exponent() > 0 ? -money->UnitsPerEuro().Exponent() : 0,
                    kPlain),
        c.units);
    EXPECT_EQ(money->Singular(), c.singular);
    EXPECT_EQ(money->Plural(), c.plural);
    EXPECT_EQ(money->symbol, c.symbol);
    // Shown gives the symbol when there is one, and otherwise the plural name (true) or the
    // singular name (false), as for the old franc, which has no symbol.
    EXPECT_EQ(money->Shown(true), c.symbol.empty() ? c.plural : c.symbol);
    EXPECT_EQ(money->Shown(false), c.symbol.empty() ? c.singular : c.symbol);
  }
  // The old moneys share their code with the later money, and the row's rate.
  EXPECT_EQ(FindMoney("FR", "ancien-FRF", 1950)->Code(), "FRF");
  EXPECT_EQ(FindMoney("FR", "ancien-FRF", 1950)->currency, FindCurrency("FRF"));
}

TEST(MoneyTable, FindsAMoneyByKeyOrByCodeInItsYear) {
  const struct {
    std::string_view country, name;
    int year;
    std::string_view key;  // empty: none
  } cases[] = {
      {"FR", "FRF", 1950, "ancien-FRF"},
      {"FR", "frf", 1959, "ancien-FRF"},
      {"FR", "FRF", 1960, "nouveau-FRF"},
      {"FR", "FRF", 1975, "nouveau-FRF"},
      {"FR", "FRF", 2010, "nouveau-FRF"},  // after its years: the last of the code
      {"FR", "FRF", 1800, "ancien-FRF"},
      {"FR", "EUR", 1975, "EUR"},
      {"fr", "Ancien-frf", 1975, "ancien-FRF"},
      {"FR", "NOUVEAU-FRF", 1950, "nouveau-FRF"},
      {"FI", "FIM", 1962, "ancien-FIM"},
      {"FI", "FIM", 1963, "nouveau-FIM"},
      {"FI", "FIM", 2025, "nouveau-FIM"},
      {"AT", "ats", 2025, "ATS"},
      {"NL", "NLG", 1980, "NLG"},
      {"DE", "DEM", 1970, "DEM"},
      {"FR", "ATS", 1975, ""},
      {"FR", "FR", 1975, ""},
      {"FR", "", 1975, ""},
      {"XX", "EUR", 2002, ""},
      {"DE", "ancien-FRF", 1950, ""},
  };
  // A code shared by two moneys is settled by the year: FRF gives the old franc up to 1959 and the
  // new one from 1960. It gives the earliest before the range and the latest after it. Keys, codes
  // and country codes match in any case.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + std::string(c.name) + " " + std::to_string(c.year));
    const Money* money = FindMoney(c.country, c.name, c.year);
    // An empty expected key means the lookup must fail, whether the code belongs to another
    // country, is partial or empty, the country is unknown, or the key belongs to another country.
    if (c.key.empty()) {
      EXPECT_EQ(money, nullptr);
    } else {
      ASSERT_NE(money, nullptr);
      EXPECT_EQ(money->key, c.key);
    }
  }
  EXPECT_EQ(CountryOfMoney("frf"), "FR");
  EXPECT_EQ(CountryOfMoney("ancien-fim"), "FI");
  EXPECT_EQ(CountryOfMoney("DEM"), "DE");
  EXPECT_EQ(CountryOfMoney("EUR"), "");
  EXPECT_EQ(CountryOfMoney("ESP"), "");  // a currency with no price series
  EXPECT_EQ(CountryOfMoney(""), "");
  EXPECT_TRUE(MoneysOfCountry("ES").empty());
  // Spain has no series, so no moneys, while Austria has the schilling then the euro, found here
  // through a lowercase country code.
  EXPECT_EQ(MoneysOfCountry("at").size(), 2u);
}

}  // namespace
}  // namespace kolvane
