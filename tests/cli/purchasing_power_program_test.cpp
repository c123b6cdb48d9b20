// kolvane-convert --year, --to-year and --year-column, run as a user runs them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/program_run.h"

namespace kolvane::testing {
namespace {

const std::string kFr = "fr_FR.UTF-8";
const std::string kEn = "en_US.UTF-8";
const std::string kRough = "attention : avant 1945";

struct PowerCase {
  const char* rule;
  std::string locale;
  std::vector<std::string> args;
  std::string out;
};

TEST(KolvaneConvertYears, GivesTheWorthInAnotherYear) {
  const PowerCase cases[] = {
      {"INSEE: francs of 2001 in euros of 2011",
       kFr,
       {"--year", "2001", "--to-year", "2011", "1000", "FRF"},
       "181,50\n"},
      {"INSEE: old francs of 1951 in francs of 2001",
       kFr,
       {"--year", "1951", "--to-year", "2001", "1000", "FRF"},
       "127,92\n"},
      {"INSEE: francs of 1998 in euros of 2013",
       kFr,
       {"--year", "1998", "--to-year", "2013", "100", "FRF"},
       "19,39\n"},
      {"INSEE's coefficient 5,510: euros of 2011 in francs of 2001",
       kFr,
       {"--year=2011", "--to-year=2001", "1", "EUR", "FRF"},
       "5,51\n"},
      {"the money of the year is meant without a code",
       kFr,
       {"--year", "2001", "--to-year", "2011", "1000"},
       "181,50\n"},
      {"by default into the series' last year",
       kFr,
       {"--year", "2025", "1234,5", "eur"},
       "1\u202F234,50\n"},
      {"--precise",
       kFr,
       {"--precise", "--year", "2011", "--to-year", "2001", "1", "EUR"},
       "5,5095\n"},
      {"--plain",
       kFr,
       {"--plain", "--year", "2001", "--to-year", "2011", "1000.00", "FRF"},
       "181.50\n"},
      {"en_US groups its own way", kEn, {"--year", "1960", "1000000", "FRF"}, "1,915,188.66\n"},
      {"--legal to the cent of the target", kFr, {"--legal", "--year", "1985", "100"}, "31,86\n"},
      {"negative amounts", kFr, {"--year", "1998", "--to-year", "2013", "-100"}, "-19,39\n"},
  };
  for (const PowerCase& c : cases) {
    SCOPED_TRACE(c.rule);
    ProgramRun run = RunConvert(c.args, c.locale);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
  }
}

TEST(KolvaneConvertYears, WarnsOnceAboutTheRoughYears) {
  ProgramRun run = RunConvert({"--year", "1930", "--plain", "-"}, kFr, "1000\nabc\n1\n");
  EXPECT_EQ(run.out, "692.95\n\n0.69\n");
  EXPECT_EQ(run.status, 1);
  ASSERT_EQ(run.err.find("kolvane-convert : " + kRough), 0u) << run.err;
  EXPECT_EQ(run.err.find(kRough, run.err.find(kRough) + 1), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("ligne 2 : 'abc' n'est pas"), std::string::npos) << run.err;

  ProgramRun into_the_past = RunConvert({"--year", "1985", "--to-year", "1944", "1"}, kFr);
  EXPECT_EQ(into_the_past.status, 0);
  EXPECT_NE(into_the_past.err.find(kRough), std::string::npos);
  ProgramRun since_1945 = RunConvert({"--year", "1945", "1"}, kFr);
  EXPECT_EQ(since_1945.err, "");
}

struct RefusedCase {
  const char* rule;
  std::vector<std::string> args;
  std::string message;
};

TEST(KolvaneConvertYears, RefusesABadCommandLine) {
  const RefusedCase cases[] = {
      {"year before the series",
       {"--year", "1900", "1"},
       "l'année 1900 n'est pas dans la série des prix de la France, qui va de 1901 à 2025"},
      {"target year after the series",
       {"--year", "1985", "--to-year", "2026", "1"},
       "l'année 2026 n'est pas"},
      {"no series for the mark",
       {"--year", "1985", "1", "DEM"},
       "aucune série des prix pour 'DEM' : seules les monnaies FRF, EUR, ATS et FIM en ont une"},
      {"no series for the target",
       {"--year", "1985", "1", "FRF", "ITL"},
       "aucune série des prix pour 'ITL'"},
      {"unknown currency", {"--year", "1985", "1", "XYZ"}, "monnaie inconnue : 'XYZ'"},
      {"euros of 1985",
       {"--year", "1985", "1", "EUR"},
       "en 1985, la monnaie de la France est le franc (FRF), pas 'EUR'"},
      {"francs of 2002",
       {"--year", "2002", "1", "FRF"},
       "en 2002, la monnaie de la France est l'euro (EUR), pas 'FRF'"},
      {"a target that contradicts the target year",
       {"--year", "1985", "1", "FRF", "FRF"},
       "en 2025, la monnaie de la France est l'euro (EUR), pas 'FRF'"},
      {"old francs are the money of 1951",
       {"--year", "1985", "--to-year", "1951", "1", "FRF", "EUR"},
       "est l'ancien franc (FRF), pas 'EUR'"},
      {"a year that is not a number",
       {"--year", "85x", "1"},
       "--year attend une année en chiffres, comme 1985, pas '85x'"},
      {"a year without its value", {"1", "--year"}, "--year attend une année"},
      {"--to-year alone",
       {"--to-year", "2001", "1", "FRF"},
       "--to-year ne sert qu'avec --year ou --year-column"},
      {"--year and --year-column",
       {"--year", "1985", "--column", "1", "--year-column", "2"},
       "ne vont pas ensemble"},
      {"--year-column needs --column",
       {"--year-column", "2", "1", "FRF"},
       "--year-column ne sert qu'avec --column"},
      {"--year-column by name needs --header",
       {"--column", "2", "--year-column", "date"},
       "un nom de colonne demande --header"},
      {"--year-column on the amount",
       {"--column", "2", "--year-column", "2"},
       "--year-column et --column désignent le même champ"},
      {"--via has no part", {"--via", "3", "--year", "1985", "1"}, "--via ne sert pas avec --year"},
      {"no amount", {"--year", "1985"}, "il manque le montant"},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.rule);
    ExpectUsageRefusal(RunConvert(c.args, kFr), c.message);
  }
}

TEST(KolvaneConvertYears, TableRecordsOfOneYearOrOfTheirOwn) {
  // --year on a table: every record of that year, FROM optional.
  ProgramRun one_year = RunConvert(
      {"--plain", "--year", "2001", "--to-year", "2011", "--column", "2"}, kFr, "a,1000\nb,x\n");
  EXPECT_EQ(one_year.out, "a,181.50\nb,x\n");
  EXPECT_NE(one_year.err.find("enregistrement 2, champ 2 : 'x' n'est pas"), std::string::npos)
      << one_year.err;
  EXPECT_EQ(one_year.status, 1);

  // A record's currency that was not the money of its year blames the currency's field.
  ProgramRun by_record =
      RunConvert({"--plain", "--column", "2", "--year-column", "1", "--currency-column", "3"}, kFr,
                 "1985,100,EUR\n2002,100,DEM\n2025,100,EUR\n");
  EXPECT_EQ(by_record.out, "1985,100,EUR\n2002,100,DEM\n2025,100.00,EUR\n");
  EXPECT_NE(by_record.err.find("enregistrement 1, champ 3 : en 1985, la monnaie de la France est "
                               "le franc (FRF), pas 'EUR'"),
            std::string::npos)
      << by_record.err;
  EXPECT_NE(by_record.err.find("enregistrement 2, champ 3 : aucune série des prix pour 'DEM'"),
            std::string::npos)
      << by_record.err;
  EXPECT_EQ(by_record.status, 1);

  ProgramRun missing = RunConvert({"--header", "--column", "2", "--year-column", "année"}, kFr,
                                  "date,prix\n1985,1\n");
  EXPECT_NE(missing.err.find("colonne absente de l'en-tête : 'année'"), std::string::npos);
  EXPECT_EQ(missing.status, 2);
}

TEST(KolvaneConvertYears, ListAndHelpCiteTheSeries) {
  const std::string citation = "Insee, série 011813530, mise à jour du 5 février 2026";
  ProgramRun list = RunConvert({"--list"}, kFr);
  EXPECT_NE(list.out.find("France, de 1901 à 2025, base 100 en 2025\n"), std::string::npos)
      << list.out;
  EXPECT_NE(list.out.find("anciens francs (FRF) de 1901 à 1959, francs (FRF) de 1960 à 2001, euros "
                          "(EUR) de 2002 à 2025"),
            std::string::npos);
  EXPECT_NE(list.out.find("source : " + citation), std::string::npos);
  ProgramRun help = RunConvert({"--help"}, kFr);
  for (const std::string& text :
       {citation, std::string("--year A"), std::string("--to-year B"),
        std::string("--year-column M"),
        std::string("kolvane-convert --year 2001 --to-year 2011 1000 FRF")}) {
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace kolvane::testing
