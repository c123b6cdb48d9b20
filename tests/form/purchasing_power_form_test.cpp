#include "form/purchasing_power_form.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/form/conversion_fixture.h"

namespace kolvane {
namespace {

using testing::EnglishSeparators;
using testing::FrenchSeparators;

// "12_500,00" with the French group separator (U+202F) in place of each "_".
std::string French(std::string text) {
  for (std::size_t at; (at = text.find('_')) != std::string::npos;) text.replace(at, 1, "\u202f");
  return text;
}

const PriceSeries& France() {
  const PriceSeries* series = SeriesOfMoney("FRF");
  EXPECT_NE(series, nullptr);
  return *series;
}

PowerFormAnswer Answer(const PriceSeries& series, std::string amount, const char* from,
                       const char* to, const Separators& seps = FrenchSeparators()) {
  return AnswerPurchasingPower(series, {amount, from, to}, seps);
}

const PriceSeries& Country(const char* code) {
  const PriceSeries* series = SeriesOfCountry(code);
  EXPECT_NE(series, nullptr) << code;
  return *series;
}

// A small series whose first year alone is rough, as Austria's 1946 is, and that names a
// later money the window's own words do not know.
constexpr std::array<std::string_view, 4> kIndices{"100", "200", "300", "400"};
constexpr std::array<SeriesMoney, 3> kMoneys{{
    {1946, "ATS", "schilling", "13.7603", "schillings"},
    {1948, "EUR", "euro", "1", "euros"},
    {1949, "XTS", "couronne d'essai", "2", "couronnes d'essai"},
}};
constexpr PriceSeries kOneRoughYear{.country = "Essai",
                                    .source = "Quelle: Essai",
                                    .first_year = 1946,
                                    .base_year = 1948,
                                    .rough_before = 1947,
                                    .rough_spread_percent = 0,
                                    .indices = kIndices,
                                    .moneys = kMoneys,
                                    .country_code = "XT",
                                    .country_with_article = "l'Essai",
                                    .base_first_month = 1,
                                    .base_last_month = 12,
                                    .rough_cause = RoughCause::kPartOfYear,
                                    .file = ""};

TEST(PurchasingPowerForm, AnswersInASentenceWithEachMoneyOfItsYear) {
  struct Case {
    const char* rule;
    const char* country;
    const char* amount;
    const char* from;
    const char* to;
    const char* sentence;
    const char* spoken;
    const char* value;
    const char* value_money;
    const char* amount_money;
  };
  const Case cases[] = {
      {"francs to euros of the last year", "FR", "12500", "1975", "2025",
       "12_500,00 F de 1975 valent autant que 10_350,97 € de 2025",
       "12_500,00 francs de 1975 valent autant que 10_350,97 euros de 2025", "10_350,97",
       "euros de 2025", "francs"},
      {"francs to euros, INSEE's example", "FR", "1000", "2001", "2011",
       "1_000,00 F de 2001 valent autant que 181,50 € de 2011",
       "1_000,00 francs de 2001 valent autant que 181,50 euros de 2011", "181,50", "euros de 2011",
       "francs"},
      {"old francs are written by name", "FR", "1000", "1951", "2001",
       "1_000,00 anciens francs de 1951 valent autant que 127,92 F de 2001",
       "1_000,00 anciens francs de 1951 valent autant que 127,92 francs de 2001", "127,92",
       "francs de 2001", "anciens francs"},
      {"an amount below 2 takes the singular", "FR", "1,5", "2001", "2011",
       "1,50 F de 2001 vaut autant que 0,27 € de 2011",
       "1,50 franc de 2001 vaut autant que 0,27 euro de 2011", "0,27", "euros de 2011", "francs"},
      {"every decimal typed is shown", "FR", "100,125", "1998", "2013",
       "100,125 F de 1998 valent autant que 19,41 € de 2013",
       "100,125 francs de 1998 valent autant que 19,41 euros de 2013", "19,41", "euros de 2013",
       "francs"},
      {"a grouped amount reads back, blanks around the years", "FR", "1_000", " 2001 ", "2011 ",
       "1_000,00 F de 2001 valent autant que 181,50 € de 2011",
       "1_000,00 francs de 2001 valent autant que 181,50 euros de 2011", "181,50", "euros de 2011",
       "francs"},
      {"back in time, euros to old francs", "FR", "100", "2025", "1950",
       "100,00 € de 2025 valent autant que 2_964,93 anciens francs de 1950",
       "100,00 euros de 2025 valent autant que 2_964,93 anciens francs de 1950", "2_964,93",
       "anciens francs de 1950", "euros"},
      {"schillings", "AT", "1000", "1970", "2025",
       "1_000,00 S de 1970 valent autant que 440,93 € de 2025",
       "1_000,00 schillings de 1970 valent autant que 440,93 euros de 2025", "440,93",
       "euros de 2025", "schillings"},
      {"old markkaa are written by name", "FI", "1000", "1950", "2025",
       "1_000,00 anciens markkaa de 1950 valent autant que 48,21 € de 2025",
       "1_000,00 anciens markkaa de 1950 valent autant que 48,21 euros de 2025", "48,21",
       "euros de 2025", "anciens markkaa"},
      {"markkaa", "FI", "1000", "1980", "2025",
       "1_000,00 mk de 1980 valent autant que 604,59 € de 2025",
       "1_000,00 markkaa de 1980 valent autant que 604,59 euros de 2025", "604,59", "euros de 2025",
       "markkaa"},
      {"one markka of 2001 in euros", "FI", "1", "2001", "2002",
       "1,00 mk de 2001 vaut autant que 0,17 € de 2002",
       "1,00 markka de 2001 vaut autant que 0,17 euro de 2002", "0,17", "euros de 2002", "markkaa"},
  };
  for (const Case& c : cases) {
    const PowerFormAnswer a = Answer(Country(c.country), French(c.amount), c.from, c.to);
    EXPECT_TRUE(a.answered) << c.rule;
    EXPECT_EQ(a.sentence, French(c.sentence)) << c.rule;
    EXPECT_EQ(a.spoken, French(c.spoken)) << c.rule;
    EXPECT_EQ(a.value, French(c.value)) << c.rule;
    EXPECT_EQ(a.value_money, c.value_money) << c.rule;
    EXPECT_EQ(a.amount_money, c.amount_money) << c.rule;
    EXPECT_EQ(a.warning, "") << c.rule;
  }
}

TEST(PurchasingPowerForm, WritesNumbersInTheUsersSeparators) {
  const PowerFormAnswer a = Answer(France(), "12,500.5", "1975", "2025", EnglishSeparators());
  ASSERT_TRUE(a.answered);
  EXPECT_EQ(a.sentence, "12,500.50 F de 1975 valent autant que 10,351.38 € de 2025");
  EXPECT_EQ(a.value, "10,351.38");
  // A French amount is not misread under them.
  EXPECT_FALSE(Answer(France(), "12,5", "1975", "2025", EnglishSeparators()).answered);
}

TEST(PurchasingPowerForm, SaysWhyThereIsNoAnswer) {
  struct Case {
    const char* rule;
    const char* amount;
    const char* from;
    const char* to;
    const char* reason;
    const char* amount_money;  // still follows a good year
  };
  const Case cases[] = {
      {"no amount", "", "1975", "2025", "Tapez un montant.", "francs"},
      {"an amount that is no number", "12,5,3", "1975", "2025", "Le montant n'est pas un nombre.",
       "francs"},
      {"an amount beyond the extended range", "1e4999", "1975", "2025",
       "Ce montant est trop grand pour être calculé.", "francs"},
      {"too many decimals", "1,0000000000000000001", "1975", "2025",
       "Le montant a plus de 18 décimales.", "francs"},
      {"no year of the amount", "100", "", "2025", "Tapez l'année du montant (1901 à 2025).", ""},
      {"a year that is no number", "100", "19a5", "2025",
       "L'année du montant doit s'écrire en chiffres (1901 à 2025).", ""},
      {"a year before the series", "100", "1850", "2025",
       "Pas d'indice des prix en 1850 : choisissez une année du montant de 1901 à 2025.", ""},
      {"a comparison year after it", "100", "1975", "2030",
       "Pas d'indice des prix en 2030 : choisissez une année de comparaison de 1901 à 2025.",
       "francs"},
      {"no comparison year", "100", "1960", " ", "Tapez l'année de comparaison (1901 à 2025).",
       "francs"},
  };
  for (const Case& c : cases) {
    const PowerFormAnswer a = Answer(France(), c.amount, c.from, c.to);
    EXPECT_FALSE(a.answered) << c.rule;
    EXPECT_EQ(a.sentence, c.reason) << c.rule;
    EXPECT_EQ(a.spoken, c.reason) << c.rule;
    EXPECT_EQ(a.value, "") << c.rule;
    EXPECT_EQ(a.value_money, "") << c.rule;
    EXPECT_EQ(a.amount_money, c.amount_money) << c.rule;
    EXPECT_EQ(a.warning, "") << c.rule;
  }
}

TEST(PurchasingPowerForm, WarnsWhereTheIndexIsRough) {
  const std::string france =
      "Résultat approximatif : l'indice des prix d'avant 1945 n'a qu'un ou deux chiffres "
      "significatifs (ses éditions diffèrent jusqu'à 13 %).";
  EXPECT_EQ(Answer(France(), "100", "1940", "2025").warning, france);
  EXPECT_EQ(Answer(France(), "100", "1975", "1944").warning, france);
  EXPECT_EQ(Answer(France(), "100", "1945", "2025").warning, "");
  // Austria's first year alone is rough, and the warning names it.
  EXPECT_EQ(Answer(Country("AT"), "1000", "1946", "2025").warning,
            "Résultat approximatif : l'indice des prix de 1946 ne couvre qu'une partie de "
            "l'année.");
  EXPECT_EQ(Answer(Country("AT"), "1000", "1947", "2025").warning, "");
  EXPECT_EQ(Answer(Country("FI"), "1000", "1913", "2025").warning,
            "Résultat approximatif : l'indice des prix d'avant 1914 est une reconstitution "
            "historique.");
  EXPECT_EQ(Answer(Country("FI"), "1000", "1914", "2025").warning, "");
}

TEST(PurchasingPowerForm, NamesAMoneyItsOwnWordsDoNotKnowAsTheSeriesDoes) {
  const PowerFormAnswer a = Answer(kOneRoughYear, "1000", "1946", "1949");
  ASSERT_TRUE(a.answered);
  // 1000 × 400 × 2 / (100 × 13.7603)
  EXPECT_EQ(a.sentence,
            French("1_000,00 S de 1946 valent autant que 581,38 couronnes d'essai de 1949"));
  EXPECT_EQ(a.spoken, French("1_000,00 schillings de 1946 valent autant que 581,38 couronnes "
                             "d'essai de 1949"));
  EXPECT_EQ(Answer(kOneRoughYear, "1", "1947", "1948").spoken,
            "1,00 schilling de 1947 vaut autant que 0,11 euro de 1948");
}

TEST(PurchasingPowerForm, SourceAndYears) {
  EXPECT_EQ(SourceLine(France()), "Source : Insee, série 011813530, mise à jour du 5 février 2026");
  EXPECT_EQ(YearsOf(France()), "1901 à 2025");
}

TEST(PurchasingPowerForm, TheComparisonYearFollowsTheCountryUntilTyped) {
  EXPECT_EQ(ToYearAfterCountryChange(France(), kOneRoughYear, "2025"), "1949");
  EXPECT_EQ(ToYearAfterCountryChange(France(), kOneRoughYear, ""), "1949");
  EXPECT_EQ(ToYearAfterCountryChange(France(), kOneRoughYear, "1990"), "1990");
}

TEST(PurchasingPowerForm, PreselectsTheSeriesOfTheMainWindowsCurrency) {
  EXPECT_EQ(SeriesIndexOfCurrency("FRF", 7), 0);
  EXPECT_EQ(SeriesIndexOfCurrency("frf", 7), 0);
  EXPECT_EQ(SeriesIndexOfCurrency("ATS", 7), 1);
  EXPECT_EQ(SeriesIndexOfCurrency("FIM", 7), 2);
  EXPECT_EQ(SeriesIndexOfCurrency("DEM", 7), 7);
}

}  // namespace
}  // namespace kolvane
