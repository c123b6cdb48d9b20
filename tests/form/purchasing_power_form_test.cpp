/*
 * Tests AnswerPurchasingPower. It reads an amount and two years under the user's separators, looks
 * them up in a country's PriceSeries and returns a PowerFormAnswer. That answer holds either a
 * French sentence with its spoken form, value and moneys, or a hint or a problem with the field at
 * fault. Each money follows its year unless one is chosen, and PowerMoneyChoice makes that choice
 * from the main window's amount and currency and from the user. Further tests cover the breakable
 * form of long sentences, warnings on rough index years, the note on linked tables, and the
 * helpers that give series, years and the source line.
 */
#include "form/purchasing_power_form.h"

#include <gtest/gtest.h>

#include <string>

#include "form/power_money_choice.h"
#include "tests/form/conversion_fixture.h"

namespace kolvane {
namespace {

using testing::EnglishSeparators;
using testing::FrenchSeparators;

// "12_500,00~F" with the French group separator (U+202F) in place of each "_" and a no-break
// space (U+00A0) in place of each "~".
std::string French(std::string text) {
  // Each loop replaces the first marker until none is left. It ends because the replacement text
  // holds no marker character.
  for (std::size_t at; (at = text.find('_')) != std::string::npos;) text.replace(at, 1, "\u202f");
  for (std::size_t at; (at = text.find('~')) != std::string::npos;) text.replace(at, 1, "\u00a0");
  return text;
}

const PriceSeries& Country(const char* code) {
  const PriceSeries* series = SeriesOfCountry(code);
  EXPECT_NE(series, nullptr) << code;
  return *series;
}

const PriceSeries& France() { return Country("FR"); }

// MoneyOf always passes 2001 to FindMoney, and it records a failure when the key is unknown for
// that country.
const Money* MoneyOf(const char* country, const char* key) {
  const Money* money = FindMoney(country, key, 2001);
  EXPECT_NE(money, nullptr) << key;
  return money;
}

// The defaults leave both moneys to follow their years and use French separators, so most tests
// need only a series, an amount and two years.
PowerFormAnswer Answer(const PriceSeries& series, std::string amount, const char* from,
                       const char* to, const Money* amount_money = nullptr,
                       const Money* result_money = nullptr,
                       const Separators& seps = FrenchSeparators()) {
  return AnswerPurchasingPower(series, {amount, from, to, amount_money, result_money}, seps);
}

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
    const char* amount_money;  // its key
  };
  // The sentence puts a no-break space between number and unit and after "de", while spoken spells
  // the unit out with plain blanks. An amount of 1,5 is written 1,50 and, being below 2, takes
  // "vaut" and the singular unit. 100,125 keeps all three typed decimals, and blanks around the
  // years are dropped.
  const Case cases[] = {
      {"francs to euros of the last year", "FR", "12500", "1975", "2025",
       "12_500,00~F de~1975 valent autant que 10_350,97~€ de~2025",
       "12_500,00 francs de 1975 valent autant que 10_350,97 euros de 2025", "10_350,97",
       "euros de~2025", "nouveau-FRF"},
      {"francs to euros, INSEE's example", "FR", "1000", "2001", "2011",
       "1_000,00~F de~2001 valent autant que 181,50~€ de~2011",
       "1_000,00 francs de 2001 valent autant que 181,50 euros de 2011", "181,50",
       "euros de~2011", "nouveau-FRF"},
      {"old francs are written by name", "FR", "1000", "1951", "2001",
       "1_000,00~anciens francs de~1951 valent autant que 127,92~F de~2001",
       "1_000,00 anciens francs de 1951 valent autant que 127,92 francs de 2001", "127,92",
       "francs de~2001", "ancien-FRF"},
      {"an amount below 2 takes the singular", "FR", "1,5", "2001", "2011",
       "1,50~F de~2001 vaut autant que 0,27~€ de~2011",
       "1,50 franc de 2001 vaut autant que 0,27 euro de 2011", "0,27", "euros de~2011",
       "nouveau-FRF"},
      {"every decimal typed is shown", "FR", "100,125", "1998", "2013",
       "100,125~F de~1998 valent autant que 19,41~€ de~2013",
       "100,125 francs de 1998 valent autant que 19,41 euros de 2013", "19,41", "euros de~2013",
       "nouveau-FRF"},
      {"a grouped amount reads back, blanks around the years", "FR", "1_000", " 2001 ", "2011 ",
       "1_000,00~F de~2001 valent autant que 181,50~€ de~2011",
       "1_000,00 francs de 2001 valent autant que 181,50 euros de 2011", "181,50",
       "euros de~2011", "nouveau-FRF"},
      {"back in time, euros to old francs", "FR", "100", "2025", "1950",
       "100,00~€ de~2025 valent autant que 2_964,93~anciens francs de~1950",
       "100,00 euros de 2025 valent autant que 2_964,93 anciens francs de 1950", "2_964,93",
       "anciens francs de~1950", "EUR"},
      {"schillings", "AT", "1000", "1970", "2025",
       "1_000,00~S de~1970 valent autant que 440,93~€ de~2025",
       "1_000,00 schillings de 1970 valent autant que 440,93 euros de 2025", "440,93",
       "euros de~2025", "ATS"},
      {"old markkaa are written by name", "FI", "1000", "1950", "2025",
       "1_000,00~anciens marks finlandais de~1950 valent autant que 48,21~€ de~2025",
       "1_000,00 anciens marks finlandais de 1950 valent autant que 48,21 euros de 2025",
       "48,21", "euros de~2025", "ancien-FIM"},
      {"markkaa", "FI", "1000", "1980", "2025",
       "1_000,00~mk de~1980 valent autant que 604,59~€ de~2025",
       "1_000,00 marks finlandais de 1980 valent autant que 604,59 euros de 2025", "604,59",
       "euros de~2025", "nouveau-FIM"},
      {"one markka of 2001 in euros", "FI", "1", "2001", "2002",
       "1,00~mk de~2001 vaut autant que 0,17~€ de~2002",
       "1,00 mark finlandais de 2001 vaut autant que 0,17 euro de 2002", "0,17",
       "euros de~2002", "nouveau-FIM"},
      {"guilders", "NL", "100", "1980", "2025",
       "100,00~fl de~1980 valent autant que 133,71~€ de~2025",
       "100,00 florins néerlandais de 1980 valent autant que 133,71 euros de 2025", "133,71",
       "euros de~2025", "NLG"},
      {"marks", "DE", "1000", "1970", "2025",
       "1_000,00~DM de~1970 valent autant que 2_212,67~€ de~2025",
       "1_000,00 deutsche marks de 1970 valent autant que 2_212,67 euros de 2025", "2_212,67",
       "euros de~2025", "DEM"},
  };
  for (const Case& c : cases) {
    // The amount goes through French as well, so grouped amounts are typed with the real group
    // separator.
    const PowerFormAnswer a = Answer(Country(c.country), French(c.amount), c.from, c.to);
    EXPECT_TRUE(a.answered) << c.rule;
    EXPECT_EQ(a.sentence, French(c.sentence)) << c.rule;
    EXPECT_EQ(a.spoken, French(c.spoken)) << c.rule;
    EXPECT_EQ(a.problem, "") << c.rule;
    EXPECT_EQ(a.fault, PowerField::kNone) << c.rule;
    EXPECT_EQ(a.value, French(c.value)) << c.rule;
    EXPECT_EQ(a.value_money, French(c.value_money)) << c.rule;
    ASSERT_NE(a.amount_money, nullptr) << c.rule;
    EXPECT_EQ(a.amount_money->key, c.amount_money) << c.rule;
    EXPECT_EQ(a.warning, "") << c.rule;
    // Of these cases, only the German one is expected to carry a link note.
    EXPECT_EQ(a.link_note.empty(), std::string_view(c.country) != "DE") << c.rule;
  }
}

TEST(PurchasingPowerForm, WritesNumbersInTheUsersSeparators) {
  // Under English separators 12,500.5 reads as 12500.5, and numbers are written with comma groups
  // and point decimals. The words and no-break spaces stay French. 12,5 is then left unanswered
  // rather than read as 125.
  const PowerFormAnswer a =
      Answer(France(), "12,500.5", "1975", "2025", nullptr, nullptr, EnglishSeparators());
  ASSERT_TRUE(a.answered);
  EXPECT_EQ(a.sentence, French("12,500.50~F de~1975 valent autant que 10,351.38~€ de~2025"));
  EXPECT_EQ(a.value, "10,351.38");
  // A French amount is not misread under them.
  EXPECT_FALSE(
      Answer(France(), "12,5", "1975", "2025", nullptr, nullptr, EnglishSeparators()).answered);
}

TEST(PurchasingPowerForm, HintsWhatIsLeftToTypeAndMarksTheFieldAtFault) {
  struct Case {
    const char* rule;
    const PriceSeries& series;
    const char* amount;
    const char* from;
    const char* to;
    const char* hint;      // neutral, in the sentence's place
    const char* problem;   // or the reason, apart
    PowerField fault;
  };
  const PriceSeries& france = France();
  const PriceSeries& germany = Country("DE");
  // While a year is too short to be one, a hint fills sentence, with problem empty and fault
  // kNone. Once a field cannot be right, problem holds the reason and fault names the field. The
  // amount is judged first: 12a with 19 still typed reports the amount. 1E60 has 61 integer
  // digits, one past the limit, and 1E4933 is beyond the extended range.
  const Case cases[] = {
      {"no amount", france, "", "1975", "2025", "Tapez un montant.", "", PowerField::kNone},
      {"no year of the amount", france, "100", "", "2025",
       "Tapez l'année du montant (1901 à 2025).", "", PowerField::kNone},
      {"a year still being typed", france, "100", "19", "2025",
       "Tapez l'année du montant (1901 à 2025).", "", PowerField::kNone},
      {"a comparison year still being typed", france, "100", "1975", "202",
       "Tapez l'année de comparaison (1901 à 2025).", "", PowerField::kNone},
      {"no comparison year", france, "100", "1960", " ",
       "Tapez l'année de comparaison (1901 à 2025).", "", PowerField::kNone},
      {"an amount that is no number", france, "12,5,3", "1975", "2025", "",
       "Le montant n'est pas un nombre.", PowerField::kAmount},
      {"an amount that is no number, no year yet", france, "12a", "19", "2025", "",
       "Le montant n'est pas un nombre.", PowerField::kAmount},
      {"an amount beyond the limits", france, "1E60", "1975", "2025", "",
       "Ce montant dépasse les limites du calcul (60 chiffres entiers et 30 décimales au plus).",
       PowerField::kAmount},
      {"10^4933, beyond them too", france, "1E4933", "1975", "2025", "",
       "Ce montant dépasse les limites du calcul (60 chiffres entiers et 30 décimales au plus).",
       PowerField::kAmount},
      {"a year that is no number", france, "100", "19a5", "2025", "",
       "L'année du montant doit s'écrire en chiffres (1901 à 2025).", PowerField::kFromYear},
      {"a year before the series", france, "100", "1850", "2025", "",
       "Pas d'indice des prix pour la France avant 1901.", PowerField::kFromYear},
      {"a German year before 1962", germany, "100", "1950", "2025", "",
       "Pas d'indice des prix pour l'Allemagne avant 1962.", PowerField::kFromYear},
      {"a comparison year after the series", france, "100", "1975", "2030", "",
       "Pas encore d'indice des prix pour 2030 : le dernier est celui de 2025.",
       PowerField::kToYear},
  };
  for (const Case& c : cases) {
    const PowerFormAnswer a = Answer(c.series, c.amount, c.from, c.to);
    EXPECT_FALSE(a.answered) << c.rule;
    EXPECT_EQ(a.sentence, c.hint) << c.rule;
    EXPECT_EQ(a.problem, c.problem) << c.rule;
    EXPECT_EQ(a.fault, c.fault) << c.rule;
    // spoken carries the hint when there is one, else the problem.
    EXPECT_EQ(a.spoken, *c.hint ? c.hint : c.problem) << c.rule;
    EXPECT_EQ(a.value, "") << c.rule;
    EXPECT_EQ(a.value_money, "") << c.rule;
    EXPECT_EQ(a.warning, "") << c.rule;
  }
}

TEST(PurchasingPowerForm, AnswersInTheMoneysChosen) {
  struct Case {
    const char* rule;
    const char* country;
    const char* amount;
    const char* from;
    const char* to;
    const char* amount_money;  // a key, or "" for the money of the year
    const char* result_money;
    const char* sentence;
  };
  // An empty key leaves that money to its year. The value is copied from a.value into {}, so these
  // cases check the units in the sentence, not the amount.
  const Case cases[] = {
      {"francs of today", "FR", "1200", "1972", "2025", "", "nouveau-FRF",
       "1_200,00~F de~1972 valent autant que {}~F de~2025"},
      {"euros of 1975", "FR", "1000", "1975", "2025", "EUR", "",
       "1_000,00~€ de~1975 valent autant que {}~€ de~2025"},
      {"old francs of 1968", "FR", "100", "1968", "2025", "ancien-FRF", "",
       "100,00~anciens francs de~1968 valent autant que {}~€ de~2025"},
      {"euros of 1975 in Germany", "DE", "1000", "1975", "2000", "EUR", "",
       "1_000,00~€ de~1975 valent autant que {}~DM de~2000"},
  };
  for (const Case& c : cases) {
    const Money* from = *c.amount_money ? MoneyOf(c.country, c.amount_money) : nullptr;
    const Money* to = *c.result_money ? MoneyOf(c.country, c.result_money) : nullptr;
    const PowerFormAnswer a = Answer(Country(c.country), c.amount, c.from, c.to, from, to);
    ASSERT_TRUE(a.answered) << c.rule << ": " << a.problem;
    std::string sentence = French(c.sentence);
    sentence.replace(sentence.find("{}"), 2, a.value);
    EXPECT_EQ(a.sentence, sentence) << c.rule;
    if (from) {
      EXPECT_EQ(a.amount_money, from) << c.rule;
    }
    if (to) {
      EXPECT_EQ(a.result_money, to) << c.rule;
    }
  }
  // A money at its fixed ratio: 6,55957 francs of 2025 are one euro of 2025.
  EXPECT_EQ(Answer(France(), "6,55957", "2025", "2025", MoneyOf("FR", "nouveau-FRF")).value,
            "1,00");
  // The amount and result are in two moneys of one year: 100 ancien-FRF give 1,00 nouveau-FRF, a
  // fixed ratio of 100.
  EXPECT_EQ(Answer(France(), "100", "1968", "1968", MoneyOf("FR", "ancien-FRF"),
                   MoneyOf("FR", "nouveau-FRF"))
                .value,
            "1,00");
}

TEST(PurchasingPowerForm, TheMoneysFollowTheMainWindowOrTheUserOrTheYear) {
  const Separators seps = FrenchSeparators();
  // A new choice has no money chosen, so both moneys follow the years.
  PowerMoneyChoice choice;
  choice.SetCountry("FR");
  EXPECT_EQ(choice.amount_money(), nullptr);
  EXPECT_EQ(choice.result_money(), nullptr);

  // The main window converts 1 000 from euros: the amount is in euros, whatever its year.
  choice.TakeMainAmount("1000", seps, "FRF", true);
  EXPECT_EQ(choice.amount_money(), MoneyOf("FR", "EUR"));
  EXPECT_TRUE(Answer(France(), "1000", "1975", "2025", choice.amount_money())
                  .sentence.starts_with(French("1_000,00~€ de~1975")));
  // Into euros: the amount is in its currency, the franc (not the old franc, even in 1950).
  choice.TakeMainAmount(French("1_000"), seps, "FRF", false);
  EXPECT_EQ(choice.amount_money(), MoneyOf("FR", "nouveau-FRF"));
  // Empty, zero or no number: the money follows the year again.
  for (const char* amount : {"", "0", "0,00", " ", "abc"}) {
    // Each amount that resets is preceded by 1000, so the reset starts from a chosen money.
    choice.TakeMainAmount("1000", seps, "FRF", true);
    choice.TakeMainAmount(amount, seps, "FRF", true);
    EXPECT_EQ(choice.amount_money(), nullptr) << amount;
  }
  // With the money back on the year, 1975 in France gives nouveau-FRF, written F.
  const PowerFormAnswer francs = Answer(France(), "12,5", "1975", "2025", choice.amount_money());
  EXPECT_EQ(francs.amount_money, MoneyOf("FR", "nouveau-FRF"));
  EXPECT_TRUE(francs.sentence.starts_with(French("12,50~F de~1975"))) << francs.sentence;
  // A currency of another country than the window's leaves the money to its year.
  choice.TakeMainAmount("1000", seps, "ATS", false);
  EXPECT_EQ(choice.amount_money(), nullptr);

  // The user's choice stays until changed, a new amount from the main window aside; an
  // empty or zero one leaves it.
  choice.ChooseAmountMoney(*MoneyOf("FR", "ancien-FRF"));
  choice.ChooseResultMoney(*MoneyOf("FR", "nouveau-FRF"));
  EXPECT_EQ(choice.amount_money(), MoneyOf("FR", "ancien-FRF"));
  choice.TakeMainAmount("0", seps, "FRF", true);
  EXPECT_EQ(choice.amount_money(), MoneyOf("FR", "ancien-FRF"));
  // A nonzero amount from the main window replaces the user's amount money, while the chosen
  // result money stays.
  choice.TakeMainAmount("1000", seps, "FRF", true);
  EXPECT_EQ(choice.amount_money(), MoneyOf("FR", "EUR"));
  EXPECT_EQ(choice.result_money(), MoneyOf("FR", "nouveau-FRF"));

  // Another country keeps the euro, its own, and lets go of the franc.
  choice.SetCountry("NL");
  EXPECT_EQ(choice.amount_money(), MoneyOf("NL", "EUR"));
  EXPECT_EQ(choice.result_money(), nullptr);
}

TEST(PurchasingPowerForm, LongNumbersBreakAfterAGroupAndAreCutVisibly) {
  const PowerFormAnswer a = Answer(France(), "1234567890123456789012345678901234567890", "2001",
                                   "2025");
  ASSERT_TRUE(a.answered) << a.problem;
  // BreakableSentence puts a zero-width space after each group separator of a long number.
  // Removing them, three bytes each in UTF-8, gives back the sentence.
  const std::string breakable = BreakableSentence(a.sentence);
  // A break after each group of the long numbers, none between a number and its unit.
  EXPECT_NE(breakable.find("1\u202f\u200b234\u202f\u200b567"), std::string::npos);
  EXPECT_NE(breakable.find(French(",00~F de~2001")), std::string::npos);
  std::string plain = breakable;
  for (std::size_t at; (at = plain.find("\u200b")) != std::string::npos;) plain.erase(at, 3);
  EXPECT_EQ(plain, a.sentence);
  // Cut after a group, with an ellipsis; the short words are kept.
  const std::string cut = BreakableSentence(a.sentence, 16);
  EXPECT_NE(cut.find("…"), std::string::npos);
  EXPECT_LT(cut.size(), breakable.size() / 2);
  EXPECT_NE(cut.find(French("~F de~2001 valent autant que ")), std::string::npos);
  // A short number gains no break point.
  EXPECT_EQ(BreakableSentence(French("1_000,00~F de~1975")), French("1_000,00~F de~1975"));
}

// France warns for a year before 1945, whether it is the amount's year or the comparison year, as
// 1944 on the comparison side shows. Austria warns for 1946 alone, and Finland for years before
// 1914.
TEST(PurchasingPowerForm, WarnsWhereTheIndexIsRough) {
  const std::string france =
      "Résultat approximatif : l'indice des prix d'avant 1945 n'a qu'un ou deux chiffres "
      "significatifs (ses éditions diffèrent jusqu'à 13\u00a0%).";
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

TEST(PurchasingPowerForm, SaysWhereTheResultLeansOnTheLinkOfTwoTables) {
  const PriceSeries& germany = Country("DE");
  const std::string note = "Résultat calculé par le raccord en " +
                           std::to_string(germany.link_year) + " des deux indices de l'Allemagne.";
  // The note is expected from 1970 to 2025 in either direction, and not for 1970 to 1990 or 1995
  // to 2025. Its text is built from link_year, so the test follows the series.
  EXPECT_EQ(Answer(germany, "1000", "1970", "2025").link_note, note);
  EXPECT_EQ(Answer(germany, "1000", "2025", "1970").link_note, note);
  EXPECT_EQ(Answer(germany, "1000", "1970", "1990").link_note, "");
  EXPECT_EQ(Answer(germany, "1000", "1995", "2025").link_note, "");
  EXPECT_EQ(Answer(France(), "1000", "1970", "2025").link_note, "");
}

TEST(PurchasingPowerForm, SourceAndYears) {
  EXPECT_EQ(SourceLine(France()), "Source : Insee, série 011813530, mise à jour du 5 février 2026");
  // YearsOf gives the series' first and last year, the same range the hints quote.
  EXPECT_EQ(YearsOf(France()), "1901 à 2025");
}

// The comparison year takes the new country's last year when it is empty or still the old
// country's last year. A year the user typed stays as it is.
TEST(PurchasingPowerForm, TheComparisonYearFollowsTheCountryUntilTyped) {
  const PriceSeries& austria = Country("AT");
  const std::string last = std::to_string(austria.LastYear());
  EXPECT_EQ(ToYearAfterCountryChange(France(), austria, std::to_string(France().LastYear())),
            last);
  EXPECT_EQ(ToYearAfterCountryChange(France(), austria, ""), last);
  EXPECT_EQ(ToYearAfterCountryChange(France(), austria, "1990"), "1990");
}

// Lower case matches as well. A currency with no series, such as EUR or BEF here, returns the
// second argument unchanged.
TEST(PurchasingPowerForm, PreselectsTheSeriesOfTheMainWindowsCurrency) {
  EXPECT_EQ(SeriesIndexOfCurrency("FRF", 7), 0);
  EXPECT_EQ(SeriesIndexOfCurrency("frf", 7), 0);
  EXPECT_EQ(SeriesIndexOfCurrency("ATS", 7), 1);
  EXPECT_EQ(SeriesIndexOfCurrency("FIM", 7), 2);
  EXPECT_EQ(AllPriceSeries()[SeriesIndexOfCurrency("NLG", 7)].country_code, "NL");
  EXPECT_EQ(AllPriceSeries()[SeriesIndexOfCurrency("DEM", 7)].country_code, "DE");
  EXPECT_EQ(SeriesIndexOfCurrency("EUR", 7), 7);
  EXPECT_EQ(SeriesIndexOfCurrency("BEF", 7), 7);
}

}  // namespace
}  // namespace kolvane
