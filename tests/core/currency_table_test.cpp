#include "core/currency_table.h"

#include <gtest/gtest.h>

#include <string>

#include "core/decimal_text.h"

namespace kolvane {
namespace {

std::string RateText(const Currency& c) {
  std::string digits = std::to_string(c.rate_coefficient);
  if (c.rate_scale == 0) return digits;
  while (static_cast<int>(digits.size()) <= c.rate_scale) digits.insert(0, "0");
  return digits.insert(digits.size() - static_cast<std::size_t>(c.rate_scale), ".");
}

TEST(CurrencyTable, EveryRateIsWrittenTheSameWayThreeTimes) {
  for (const Currency& c : AllCurrencies()) {
    const DecimalNumber exact = RateDecimal(c);
    const DecimalNumber nearest = DecimalOf(c.rate);
    EXPECT_EQ(exact, nearest) << c.code;
    if (c.flag != 0) {
      // The reminder writes the rate with a ".", whatever the locale.
      const std::string code = c.code == "FRF" ? "FrF" : std::string(c.code);
      EXPECT_EQ(c.info, "1€=" + RateText(c) + " " + code) << c.code;
    }
  }
}

TEST(CurrencyTable, WindowRowsFollowTheirFlags) {
  ASSERT_EQ(WindowCurrencies().size(), 12u);
  for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(WindowCurrencies()[i].flag, int(i) + 1);
  EXPECT_EQ(AllCurrencies().size(), 21u);
  EXPECT_EQ(WindowCurrencies()[6].name, "Florin Néerlandais");
  EXPECT_EQ(WindowCurrencies()[7].year, 2001);
}

TEST(CurrencyTable, ARowHoldsWhatTheWindowShowsAndTheReaderSays) {
  for (const Currency& c : AllCurrencies()) {
    const bool in_window = c.flag != 0;
    EXPECT_EQ(!c.picture.empty(), in_window) << c.code;
    EXPECT_EQ(!c.info.empty(), in_window) << c.code;
    EXPECT_FALSE(c.spoken_singular.empty() || c.spoken_plural.empty()) << c.code;
  }
  EXPECT_EQ(WindowCurrencies()[8].spoken_plural, "livres irlandaises");
  EXPECT_EQ(EuroCurrency().spoken_plural, "euros");
}

TEST(CurrencyTable, CodesAreFoundWithoutRegardToCase) {
  ASSERT_NE(FindCurrency("bgn"), nullptr);
  EXPECT_EQ(FindCurrency("bgn")->code, "BGN");
  EXPECT_EQ(FindCurrency("FrF")->flag, 1);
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
  EXPECT_EQ(RateText(tiny, U','), "0,005");
}

TEST(CurrencyTable, TheEuroHasItsOwnRowOutsideTheTable) {
  EXPECT_TRUE(EuroCurrency().IsEuro());
  EXPECT_EQ(RateDecimal(EuroCurrency()).Digits(), "1");
  EXPECT_EQ(RateDecimal(EuroCurrency()).Exponent(), 0);
  EXPECT_EQ(EuroCurrency().subunit_decimals, 2);
  for (const Currency& c : AllCurrencies()) EXPECT_FALSE(c.IsEuro()) << c.code;
}

}  // namespace
}  // namespace kolvane
