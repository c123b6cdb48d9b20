// What the reader says where the screen's text would mislead the ear: amounts with their
// currency, ordinary spaces, the rate with the locale's separator.
#include <gtest/gtest.h>

#include "core/currency_table.h"
#include "ui/accessibility/spoken_text.h"

namespace kolvane::testing {
namespace {

// French separators, comma for decimals and narrow no-break space between thousands; SpokenAmount
// and SpokenRate take them as a parameter.
const Separators kFrench{U',', U'\u202F'};

TEST(SpokenTextTest, NoBreakSpacesBecomeOrdinarySpaces) {
  // The narrow no-break space and the no-break space both become a plain space, in any mix; digits
  // and comma stay as they are.
  EXPECT_EQ(SpokenNumber(QString::fromUtf8("6\u202F559,57")), QStringLiteral("6 559,57"));
  EXPECT_EQ(SpokenNumber(QString::fromUtf8("1\u00A0000\u202F000")), QStringLiteral("1 000 000"));
}

TEST(SpokenTextTest, AnAmountSaysItsCurrencyPluralFromTwoOn) {
  const Currency* frf = FindCurrency("FRF");
  const Currency* iep = FindCurrency("IEP");
  // The plural starts at two: 1,99, -1,5, 0, 0,00 and 2E-3 stay singular, while 2, 655,96 and
  // 1,5E18 take the plural; a null currency is spoken in euros.
  struct Case {
    const char* number;
    const Currency* currency;
    const char* spoken;
  } cases[] = {
      {"655,96", frf, "655,96 francs"},   {"0", frf, "0 franc"},
      {"1,99", frf, "1,99 franc"},        {"-1,5", frf, "-1,5 franc"},
      {"2", iep, "2 livres irlandaises"}, {"6\u202F559,57", nullptr, "6 559,57 euros"},
      {"1", nullptr, "1 euro"},           {"1,5E18", frf, "1,5E18 francs"},
      {"2E-3", nullptr, "2E-3 euro"},     {"0,00", iep, "0,00 livre irlandaise"},
  };
  // The number is spoken with its spaces made plain, as 6 559,57 shows.
  for (const Case& c : cases)
    EXPECT_EQ(SpokenAmount(QString::fromUtf8(c.number), c.currency, kFrench),
              QString::fromUtf8(c.spoken))
        << c.number;
}

TEST(SpokenTextTest, TheRateHasTheLocalesSeparatorAndTheCurrencyInFull) {
  // The rate uses the given decimal separator, and the currency's full name takes its number from
  // the rate: 0,787564 gives livre irlandaise, 1936.27 gives lires italiennes.
  EXPECT_EQ(SpokenRate(*FindCurrency("FRF"), kFrench), QString::fromUtf8("1 € = 6,55957 francs"));
  EXPECT_EQ(SpokenRate(*FindCurrency("IEP"), kFrench),
            QString::fromUtf8("1 € = 0,787564 livre irlandaise"));
  EXPECT_EQ(SpokenRate(*FindCurrency("ITL"), Separators{U'.', U','}),
            QString::fromUtf8("1 € = 1936.27 lires italiennes"));
}

TEST(SpokenTextTest, EveryFlagsCurrencyHasASpokenName) {
  // A spoken name equal to the lowered table name would mean that row was given no spoken form of
  // its own.
  for (const Currency& row : WindowCurrencies()) {
    EXPECT_NE(SpokenCurrencyName(&row, true),
              QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size())).toLower())
        << row.code;
  }
}

}  // namespace
}  // namespace kolvane::testing
