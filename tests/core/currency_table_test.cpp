/*
 * Checks the currency table against fixed values: the twelve rows the window shows, in flag order
 * with their reminder texts and rates, the rows past them, the euro kept apart from the table,
 * lookup by code without regard to case, and rate text written from each row's integer coefficient
 * and scale.
 */
#include "core/currency_table.h"

#include <gtest/gtest.h>

#include <string>

#include "core/decimal_text.h"

namespace kolvane {
namespace {

// The window's twelve reminders and rates, as they were written by hand before they were
// derived from the coefficients.
TEST(CurrencyTable, TheWindowsRemindersAndRatesAreTheLegalOnes) {
  struct Row {
    const char* code;
    const char* info;
    Extended rate;
  };
  const Row rows[] = {
      {"FRF", "1€=6.55957 FrF", 6.55957L},   {"ESP", "1€=166.386 ESP", 166.386L},
      {"BEF", "1€=40.3399 BEF", 40.3399L},   {"FIM", "1€=5.94573 FIM", 5.94573L},
      {"ITL", "1€=1936.27 ITL", 1936.27L},   {"DEM", "1€=1.95583 DEM", 1.95583L},
      {"NLG", "1€=2.20371 NLG", 2.20371L},   {"GRD", "1€=340.75 GRD", 340.75L},
      {"IEP", "1€=0.787564 IEP", 0.787564L}, {"ATS", "1€=13.7603 ATS", 13.7603L},
      {"LUF", "1€=40.3399 LUF", 40.3399L},   {"PTE", "1€=200.482 PTE", 200.482L},
  };
  // The fatal size check keeps the index loop from reading past either the table or the expected
  // rows.
  ASSERT_EQ(WindowCurrencies().size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const Currency& c = WindowCurrencies()[i];
    EXPECT_EQ(c.code, rows[i].code);
    EXPECT_EQ(InfoText(c), rows[i].info) << c.code;
    // The rate is compared exactly, so the stored long double must equal the literal's nearest
    // value.
    EXPECT_EQ(c.rate, rows[i].rate) << c.code;
  }
  // Past the window's rows: no reminder, and a rate still nearest the legal one.
  EXPECT_EQ(InfoText(*FindCurrency("SIT")), "");
  EXPECT_EQ(FindCurrency("SIT")->rate, 239.640L);
  EXPECT_EQ(FindCurrency("CYP")->rate, 0.585274L);
  EXPECT_EQ(EuroCurrency().rate, 1.0L);
  // The default is the FRF row itself, compared by address, not a copy of it.
  EXPECT_EQ(&DefaultCurrency(), FindCurrency("FRF"));
}

TEST(CurrencyTable, WindowRowsFollowTheirFlags) {
  ASSERT_EQ(WindowCurrencies().size(), 12u);
  // The row at index i carries flag i + 1, so flag 1 is FRF and flag 12 is PTE.
  for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(WindowCurrencies()[i].flag, int(i) + 1);
  EXPECT_EQ(AllCurrencies().size(), 21u);
  EXPECT_EQ(WindowCurrencies()[6].name, "Florin Néerlandais");
  EXPECT_EQ(WindowCurrencies()[7].year, 2001);
}

TEST(CurrencyTable, ARowHoldsWhatTheWindowShowsAndTheReaderSays) {
  for (const Currency& c : AllCurrencies()) {
    // A picture and an info code are present exactly where a row has a flag; every row, shown or
    // not, has both spoken forms.
    const bool in_window = c.flag != 0;
    EXPECT_EQ(!c.picture.empty(), in_window) << c.code;
    EXPECT_EQ(!c.info_code.empty(), in_window) << c.code;
    EXPECT_FALSE(c.spoken_singular.empty() || c.spoken_plural.empty()) << c.code;
  }
  EXPECT_EQ(WindowCurrencies()[8].spoken_plural, "livres irlandaises");
  EXPECT_EQ(EuroCurrency().spoken_plural, "euros");
}

TEST(CurrencyTable, CodesAreFoundWithoutRegardToCase) {
  ASSERT_NE(FindCurrency("bgn"), nullptr);
  EXPECT_EQ(FindCurrency("bgn")->code, "BGN");
  EXPECT_EQ(FindCurrency("FrF")->flag, 1);
  // FindCurrency searches only the table, which holds no euro; FindCurrencyOrEuro adds the euro.
  EXPECT_EQ(FindCurrency("EUR"), nullptr);
  EXPECT_EQ(FindCurrency("FR"), nullptr);
  EXPECT_EQ(FindCurrency(""), nullptr);
}

TEST(FindCurrencyOrEuro, KnowsTheEuroAndTheTableInAnyCase) {
  EXPECT_EQ(FindCurrencyOrEuro("Eur"), &EuroCurrency());
  EXPECT_EQ(FindCurrencyOrEuro("frf"), FindCurrency("FRF"));
  EXPECT_FALSE(FindCurrencyOrEuro("USD"));
  EXPECT_FALSE(FindCurrencyOrEuro("EU"));
}

// The text comes from the integer coefficient, not the rate value, so SIT keeps its trailing zero
// in "239.640".
TEST(RateText, WritesEveryDigitOfTheCoefficientAtItsScale) {
  EXPECT_EQ(RateText(*FindCurrency("FRF"), U'.'), "6.55957");
  EXPECT_EQ(RateText(*FindCurrency("ITL"), U','), "1936,27");
  EXPECT_EQ(RateText(*FindCurrency("GRD"), U'.'), "340.75");
  EXPECT_EQ(RateText(*FindCurrency("SIT"), U'.'), "239.640");
  EXPECT_EQ(RateText(*FindCurrency("IEP"), U'\u066B'), "0\u066B787564");
  EXPECT_EQ(RateText(EuroCurrency(), U','), "1");
  Currency tiny = EuroCurrency();
  tiny.rate_coefficient = 5;
  tiny.rate_scale = 3;
  // A coefficient of 5 at scale 3 is padded with zeros on the left: 5 × 10^-3 reads "0,005".
  EXPECT_EQ(RateText(tiny, U','), "0,005");
}

TEST(CurrencyTable, TheEuroHasItsOwnRowOutsideTheTable) {
  EXPECT_TRUE(EuroCurrency().IsEuro());
  EXPECT_EQ(RateDecimal(EuroCurrency()).Digits(), "1");
  EXPECT_EQ(RateDecimal(EuroCurrency()).Exponent(), 0);
  EXPECT_EQ(EuroCurrency().subunit_decimals, 2);
  // No table row claims to be the euro, so lookups that skip the euro cannot find it through the
  // table.
  for (const Currency& c : AllCurrencies()) EXPECT_FALSE(c.IsEuro()) << c.code;
}

}  // namespace
}  // namespace kolvane
