// kolvane-convert --year, --to-year and --year-column, run as a user runs them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "cli/convert_command.h"
#include "core/money_table.h"
#include "tests/cli/program_run.h"

namespace kolvane::testing {
namespace {

const std::string kFr = "fr_FR.UTF-8";
const std::string kEn = "en_US.UTF-8";
// Only a fragment of the warning, so the tests search stderr for it instead of matching whole
// messages.
const std::string kRough = "attention : avant 1945";
// The full note with its program prefix and newline, for exact comparison;
// ListAndHelpCiteTheSeries matches it from "note :" onward only.
const std::string kLinkNote =
    "kolvane-convert : note : entre une année d'avant 1991 et une année d'après, un résultat "
    "pour l'Allemagne enchaîne deux tables en 1991 (la plus ancienne jusqu'en 1991, l'autre "
    "ensuite)\n";

// One command line with its locale and exact expected stdout; `rule` labels the case in failure
// output.
struct PowerCase {
  const char* rule;
  std::string locale;
  std::vector<std::string> args;
  std::string out;
};

// Each case must print exactly its expected line, nothing on stderr, and exit with 0.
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
      {"a savings book of 1975", kFr, {"--year", "1975", "12500", "FRF"}, "10\u202F350,97\n"},
      {"schillings of 1970", kFr, {"--year", "1970", "1000", "ATS"}, "440,93\n"},
      {"old markkaa of 1950", kFr, {"--year", "1950", "1000", "fim"}, "48,21\n"},
      {"markkaa of 1980", kFr, {"--year", "1980", "1000", "FIM"}, "604,59\n"},
      {"100 old markkaa of 1962 are 1 markka of 1963",
       kFr,
       {"--year", "1962", "--to-year", "1963", "100", "FIM", "FIM"},
       "1,05\n"},
      {"euros of Austria", kFr, {"--year", "2002", "--country", "AT", "100", "EUR"}, "177,82\n"},
      {"euros of Finland", kFr, {"--year=2010", "--country=fi", "1000"}, "1\u202F336,09\n"},
      {"the money of Austria's year",
       kFr,
       {"--country", "AT", "--year", "1970", "1000"},
       "440,93\n"},
      {"the target year in schillings",
       kFr,
       {"--year", "2025", "--to-year", "1970", "440,93", "EUR", "ATS"},
       "1\u202F000,00\n"},
      {"a national money names its country over the default",
       kFr,
       {"--year", "1970", "--to-year", "2001", "1000", "ATS"},
       "3\u202F351,69\n"},
      {"euros of 1975", kFr, {"--year", "1975", "100", "EUR"}, "543,18\n"},
      {"euros of 1985 in francs of 1985: the fixed rate",
       kFr,
       {"--year", "1985", "--to-year", "1985", "100", "EUR", "FRF"},
       "655,96\n"},
      {"francs of 2025: a code after its years names its last money",
       kFr,
       {"--year", "2025", "100", "EUR", "FRF"},
       "655,96\n"},
      {"francs of 2025 by their own name",
       kFr,
       {"--year", "2025", "100", "eur", "nouveau-frf"},
       "655,96\n"},
      {"old francs of 1968", kFr, {"--year", "1968", "1000", "ancien-FRF"}, "14,44\n"},
      {"old francs of 1959 are a hundredth of a franc of 1959",
       kFr,
       {"--year", "1959", "--to-year", "1959", "100", "FRF", "nouveau-FRF"},
       "1,00\n"},
      {"francs of 1960 back into old francs of 1959",
       kFr,
       {"--plain", "--year", "1960", "--to-year", "1959", "1", "FRF", "ancien-FRF"},
       "96.48\n"},
      {"old markkaa of 1980",
       kFr,
       {"--year", "1980", "--to-year", "1980", "100", "ancien-FIM", "nouveau-FIM"},
       "1,00\n"},
      {"markkaa of 2010 in euros",
       kFr,
       {"--year", "2010", "--to-year", "2010", "594,573", "FIM", "EUR"},
       "100,00\n"},
      {"guilders of 1980", kFr, {"--year", "1980", "100", "NLG"}, "133,71\n"},
      {"guilders by --country", kFr, {"--country", "nl", "--year", "1980", "100"}, "133,71\n"},
      {"marks after the link year",
       kFr,
       {"--year", "1995", "--to-year", "2001", "1000", "DEM"},
       "1\u202F084,51\n"},
      {"--country agrees with the money",
       kFr,
       {"--country", "DE", "--year", "2001", "--to-year", "2001", "1000", "DEM", "EUR"},
       "511,29\n"},
  };
  for (const PowerCase& c : cases) {
    // Tags every failure in this iteration with the case's rule, since all cases share one loop.
    SCOPED_TRACE(c.rule);
    ProgramRun run = RunConvert(c.args, c.locale);
    EXPECT_EQ(run.out, c.out);
    // An empty stderr also rules out warnings and the link note, so these cases keep to years
    // after 1944 and, for marks, to pairs like 1995 into 2001 that stay on one side of 1991.
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
  }
}

// Reads two amounts from standard input through "-", both of 1970 in marks, so the link note
// applies to each of them but must be printed once.
TEST(KolvaneConvertYears, NotesTheGermanLinkOncePerRun) {
  // Each line is converted on its own: 1000 gives 2212.67 and 1 gives 2.21, the same ratio rounded
  // to two decimals.
  ProgramRun lines = RunConvert({"--plain", "--year", "1970", "-", "DEM"}, kFr, "1000\n1\n");
  EXPECT_EQ(lines.out, "2212.67\n2.21\n");
  // Comparing stderr with the whole note proves both that it appears and that it appears once.
  EXPECT_EQ(lines.err, kLinkNote);
  EXPECT_EQ(lines.status, 0);
  // A table of records on both sides of the link, and of other countries beside them.
  ProgramRun table = RunConvert(
      {"--plain", "--column", "2", "--year-column", "1", "--currency-column", "3", "--append"}, kFr,
      "1970,1000,DEM\n1995,1000,DEM\n1985,1000,DEM\n1930,1000,FRF\n1970,1000,ATS\n");
  // Records of 1970 and 1985 in marks lean on the link, 1995 does not, and the French and Austrian
  // records sit beside them.
  EXPECT_EQ(table.status, 0) << table.err;
  // The first and last hits coincide only if the note occurs at most once; the next check proves
  // it occurs at least once.
  EXPECT_EQ(table.err.find(kLinkNote), table.err.rfind(kLinkNote)) << table.err;
  EXPECT_NE(table.err.find(kLinkNote), std::string::npos) << table.err;
  // The 1930 franc record still brings the rough-years warning, so the note does not crowd it out.
  EXPECT_NE(table.err.find(kRough), std::string::npos) << table.err;
}

// The rough-years warning must appear once per run however many amounts need it, and bad input
// lines are reported apart from it.
TEST(KolvaneConvertYears, WarnsOnceAboutTheRoughYears) {
  // Three stdin lines of 1930: a number, a word that is not a number, and another number.
  ProgramRun run = RunConvert({"--year", "1930", "--plain", "-"}, kFr, "1000\nabc\n1\n");
  // The unreadable line yields an empty output line, which keeps output lines aligned with input
  // lines, and the third line is still converted.
  EXPECT_EQ(run.out, "692.95\n\n0.69\n");
  // A bad input line turns the status to 1 even though the other lines succeed.
  EXPECT_EQ(run.status, 1);
  ASSERT_EQ(run.err.find("kolvane-convert : " + kRough), 0u) << run.err;
  // Searching again from just past the first hit must find nothing, so the warning is not repeated
  // for the third line.
  EXPECT_EQ(run.err.find(kRough, run.err.find(kRough) + 1), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("ligne 2 : 'abc' n'est pas"), std::string::npos) << run.err;

  // A target year before 1945 warns too, so either year of the pair can bring the warning.
  ProgramRun into_the_past = RunConvert({"--year", "1985", "--to-year", "1944", "1"}, kFr);
  EXPECT_EQ(into_the_past.status, 0);
  EXPECT_NE(into_the_past.err.find(kRough), std::string::npos);
  // 1945 itself brings no warning: the rough years are those strictly before it.
  ProgramRun since_1945 = RunConvert({"--year", "1945", "1"}, kFr);
  EXPECT_EQ(since_1945.err, "");

  // Pairs a boundary year with its neighbour for each series; an empty warning means stderr must
  // stay empty.
  const struct {
    std::vector<std::string> args;
    std::string warning;  // empty: none
  } others[] = {
      {{"--year", "1946", "1", "ATS"},
       "kolvane-convert : attention : en 1946, l'indice des prix de l'Autriche ne porte que sur "
       "une partie de l'année ; les résultats qui en dépendent sont approximatifs\n"},
      {{"--year", "1947", "1", "ATS"}, ""},
      {{"--year", "1913", "1", "FIM"},
       "kolvane-convert : attention : avant 1914, l'indice des prix de la Finlande est une "
       "reconstitution historique ; les résultats qui en dépendent sont approximatifs\n"},
      {{"--year", "1914", "1", "FIM"}, ""},
      {{"--year", "1970", "1000", "DEM"}, kLinkNote},
      {{"--year", "2025", "--to-year", "1990", "1000", "EUR", "DEM"}, kLinkNote},
      {{"--year", "1991", "1000", "DEM"}, ""},
      {{"--year", "1962", "--to-year", "1991", "1000", "DEM"}, ""},
      {{"--year", "1980", "--to-year", "1990", "1000", "DEM"}, ""},
      {{"--year", "1900", "1", "NLG"}, ""},
  };
  // For marks, the note appears only when one year is before 1991 and the other after it: 1962
  // into 1991 and 1980 into 1990 stay on one side.
  for (const auto& c : others) {
    ProgramRun run = RunConvert(c.args, kFr);
    // args[1] is the year given to --year, which identifies the failing case.
    EXPECT_EQ(run.err, c.warning) << c.args[1];
    // Warnings and the note never change the status from 0.
    EXPECT_EQ(run.status, 0);
  }
}

// One refused command line and the text its refusal must contain; several cases give only the
// start of the message.
struct RefusedCase {
  const char* rule;
  std::vector<std::string> args;
  std::string message;
};

// Each refusal is checked by ExpectUsageRefusal against the case's message.
TEST(KolvaneConvertYears, RefusesABadCommandLine) {
  // Covers years outside a country's series, moneys with no series or none at all, moneys of a
  // country other than the target's or --country's, badly written or missing option values, and
  // options that need or exclude one another.
  const RefusedCase cases[] = {
      {"year before the series",
       {"--year", "1900", "1"},
       "l'année 1900 n'est pas dans la série des prix de la France, qui va de 1901 à 2025"},
      {"target year after the series",
       {"--year", "1985", "--to-year", "2026", "1"},
       "l'année 2026 n'est pas"},
      {"no series for the lira",
       {"--year", "1985", "1", "ITL"},
       "aucune série des prix pour 'ITL' : seules les monnaies FRF, EUR, ATS, FIM, NLG et DEM "
       "en ont une"},
      {"no series for the target",
       {"--year", "1985", "1", "FRF", "ITL"},
       "aucune série des prix pour 'ITL'"},
      {"unknown currency", {"--year", "1985", "1", "XYZ"}, "monnaie inconnue : 'XYZ'"},
      {"an old money no country had",
       {"--year", "1985", "1", "ancien-ATS"},
       "monnaie inconnue : 'ancien-ATS'"},
      {"a German amount before the series",
       {"--year", "1961", "1000", "DEM"},
       "l'année 1961 n'est pas dans la série des prix de l'Allemagne, qui va de 1962 à 2025"},
      {"a German amount before the series, by --country",
       {"--country", "DE", "--year", "1950", "1000"},
       "l'année 1950 n'est pas dans la série des prix de l'Allemagne"},
      {"into marks before the series",
       {"--year", "1970", "--to-year", "1955", "1000", "DEM"},
       "l'année 1955 n'est pas dans la série des prix de l'Allemagne"},
      {"a money of another country than the target's",
       {"--year", "1970", "1", "NLG", "DEM"},
       "'DEM' n'a jamais été une monnaie des Pays-Bas"},
      {"an old money of another country than --country",
       {"--country", "AT", "--year", "1970", "1", "ancien-FRF"},
       "'ancien-FRF' n'a jamais été une monnaie de l'Autriche"},
      {"--country disagreeing with the target",
       {"--country", "NL", "--year", "1970", "1", "EUR", "DEM"},
       "'DEM' n'a jamais été une monnaie des Pays-Bas"},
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
      {"a year before Austria's series",
       {"--year", "1945", "1", "ATS"},
       "l'année 1945 n'est pas dans la série des prix de l'Autriche, qui va de 1946 à 2025"},
      {"a year before Austria's series, by --country",
       {"--country", "AT", "--year", "1938", "1"},
       "l'année 1938 n'est pas dans la série des prix de l'Autriche"},
      {"a currency of another country than --country",
       {"--country", "FI", "--year", "1970", "1", "ATS"},
       "'ATS' n'a jamais été une monnaie de la Finlande"},
      {"two countries' currencies",
       {"--year", "1970", "--to-year", "1980", "1", "ATS", "FIM"},
       "'FIM' n'a jamais été une monnaie de l'Autriche"},
      {"a country without a series",
       {"--country", "IT", "--year", "1970", "1"},
       "--country attend un code de pays"},
      {"--country alone",
       {"--country", "AT", "1", "ATS"},
       "--country ne sert qu'avec --year ou --year-column"},
      {"--country with --list", {"--list", "--country", "AT"}, "--list ne prend pas"},
  };
  for (const RefusedCase& c : cases) {
    // Names the case in any failure raised inside ExpectUsageRefusal.
    SCOPED_TRACE(c.rule);
    ExpectUsageRefusal(RunConvert(c.args, kFr), c.message);
  }
}

// Table mode with one year for all records (--year) and with a year read from each record
// (--year-column).
TEST(KolvaneConvertYears, TableRecordsOfOneYearOrOfTheirOwn) {
  // --year on a table: every record of that year, FROM optional.
  ProgramRun one_year = RunConvert(
      {"--plain", "--year", "2001", "--to-year", "2011", "--column", "2"}, kFr, "a,1000\nb,x\n");
  // The record whose field is not a number is written back unchanged, so the table keeps every
  // record.
  EXPECT_EQ(one_year.out, "a,181.50\nb,x\n");
  // Table messages name the record and field, not the line.
  EXPECT_NE(one_year.err.find("enregistrement 2, champ 2 : 'x' n'est pas"), std::string::npos)
      << one_year.err;
  // One bad field makes the whole run end with 1.
  EXPECT_EQ(one_year.status, 1);

  // Any money of the record's country, in any year; a currency with no series blames the
  // currency's field, a year outside its series the year's.
  ProgramRun by_record = RunConvert(
      {"--plain", "--column", "2", "--year-column", "1", "--currency-column", "3", "--append"}, kFr,
      "1975,100,EUR\n2002,100,ITL\n2025,100,EUR\n1961,100,DEM\n1980,100,NLG\n");
  // A failed record gets an empty appended field; 2025 euros into the default year 2025 keep their
  // value of 100.00.
  EXPECT_EQ(by_record.out,
            "1975,100,EUR,543.18\n2002,100,ITL,\n2025,100,EUR,100.00\n1961,100,DEM,\n"
            "1980,100,NLG,133.71\n");
  // A money without a series is blamed on the currency field, field 3.
  EXPECT_NE(by_record.err.find("enregistrement 2, champ 3 : aucune série des prix pour 'ITL'"),
            std::string::npos)
      << by_record.err;
  // A year outside the series is blamed on the year field, field 1, with the series' range.
  EXPECT_NE(by_record.err.find("enregistrement 4, champ 1 : l'année 1961 n'est pas dans la série "
                               "des prix de l'Allemagne, qui va de 1962 à 2025"),
            std::string::npos)
      << by_record.err;
  // Record errors give status 1, unlike the header error below, which gives 2.
  EXPECT_EQ(by_record.status, 1);

  // Into francs of a year after the franc: the record's code names the last money of that code.
  ProgramRun francs_of_2025 = RunConvert({"--plain", "--column", "2", "--year-column", "1",
                                          "--currency-column", "3", "--append", "FRF"},
                                         kFr, "1959,100,FRF\n1960,1,FRF\n2025,1,EUR\n");
  // In 2025 the code FRF names its last money, the franc: 100 old francs of 1959 give 13.02, and 1
  // euro of 2025 gives 6.56, as 100 euros give 655,96 in the line cases.
  EXPECT_EQ(francs_of_2025.out, "1959,100,FRF,13.02\n1960,1,FRF,12.56\n2025,1,EUR,6.56\n");
  EXPECT_EQ(francs_of_2025.status, 0) << francs_of_2025.err;

  // Each national currency names its record's country; the euro is --country's.
  ProgramRun countries =
      RunConvert({"--plain", "--column", "2", "--year-column", "1", "--currency-column", "3",
                  "--country", "AT", "--to-year", "2020", "--append"},
                 kFr, "1975,12500,FRF\n1970,1000,ATS\n1950,1000,FIM\n2002,100,EUR\n1960,1,FRF\n");
  // The franc and markka records are converted as records of France and Finland despite --country
  // AT, while only the euro record of 2002 is taken as Austria's.
  EXPECT_EQ(countries.out,
            "1975,12500,FRF,8962.90\n1970,1000,ATS,344.03\n1950,1000,FIM,40.67\n"
            "2002,100,EUR,138.74\n1960,1,FRF,1.66\n");
  EXPECT_EQ(countries.status, 0) << countries.err;

  // Into francs of 1990, a record of Austria has no worth: it would be in schillings.
  ProgramRun into_francs = RunConvert({"--plain", "--column", "2", "--year-column", "1",
                                       "--currency-column", "3", "--to-year", "1990", "--append"},
                                      kFr, "1970,1000,ATS\n1970,1000,FRF\n1950,1,FIM\n");
  // With no --country the target money of 1990 is the franc, so only the French record converts;
  // the Austrian and Finnish records get an empty field.
  EXPECT_EQ(into_francs.out, "1970,1000,ATS,\n1970,1000,FRF,4714.04\n1950,1,FIM,\n");
  // Each refusal names the record, field 3, and that country's money in the target year.
  EXPECT_EQ(into_francs.err,
            "kolvane-convert : enregistrement 1, champ 3 : en 1990, la monnaie de l'Autriche est "
            "le schilling (ATS), pas 'FRF'\n"
            "kolvane-convert : enregistrement 3, champ 3 : en 1990, la monnaie de la Finlande est "
            "le mark finlandais (FIM), pas 'FRF'\n");
  EXPECT_EQ(into_francs.status, 1);

  // Named on the command line, the results' money must be one of each record's country.
  ProgramRun into_schillings =
      RunConvert({"--plain", "--column", "2", "--year-column", "1", "--currency-column", "3",
                  "--to-year", "1990", "--append", "ATS"},
                 kFr, "1970,1000,ATS\n1970,1000,DEM\n");
  // Schillings are no money of Germany, so the mark record fails while the schilling record
  // converts.
  EXPECT_EQ(into_schillings.out, "1970,1000,ATS,2597.55\n1970,1000,DEM,\n");
  // Only the German record is reported; the Austrian one passes silently.
  EXPECT_EQ(into_schillings.err,
            "kolvane-convert : enregistrement 2, champ 3 : 'ATS' n'a jamais été une monnaie de "
            "l'Allemagne\n");
  EXPECT_EQ(into_schillings.status, 1);

  // The header has "date", not "année", so the named year column cannot be found.
  ProgramRun missing =
      RunConvert({"--header", "--column", "2", "--year-column", "année", "--append"}, kFr,
                 "date,prix\n1985,1\n");
  EXPECT_NE(missing.err.find("colonne absente de l'en-tête : 'année'"), std::string::npos);
  // A missing header column ends the run with 2, the usage status, not 1.
  EXPECT_EQ(missing.status, 2);
}

// `text` with its runs of blanks and line ends as one space: --list and --help wrap their lines.
std::string Joined(const std::string& text) {
  // Builds the result by appending characters of `text` one at a time.
  std::string joined;
  for (char c : text) {
    // Only spaces and newlines count as blanks; tabs pass through.
    const bool blank = c == ' ' || c == '\n';
    // A blank becomes one space only after a non-space, so leading blanks vanish and runs shrink:
    // " a\n  b\n" becomes "a b ", with one trailing space kept.
    if (!blank || (!joined.empty() && joined.back() != ' ')) joined += blank ? ' ' : c;
  }
  return joined;
}

// Both --list and --help must carry every series' citation; --list must also describe each series
// and the link note, and --help must describe the options and show examples.
TEST(KolvaneConvertYears, ListAndHelpCiteTheSeries) {
  // Citations contain only single spaces, so they can be searched as written in the joined
  // outputs.
  const std::string citations[] = {
      "Insee, série 011813530, mise à jour du 5 février 2026",
      "Quelle: Statistik Austria, Lebenshaltungskostenindex 1938 (verkettet), "
      "OGD_vpilhki38_VPI_LHKI38_1, CC BY 4.0",
      "Source : Statistics Finland, StatFin 11xy, Elinkustannusindeksi (1914:1-6=100), "
      "vuositiedot, mise à jour du 14 janvier 2026, CC BY 4.0",
      "Source : CBS, StatLine 71905ned",
      "Quelle: Statistisches Bundesamt (Destatis), Verbraucherpreisindex für Deutschland",
      "dl-de/by-2-0",
  };
  // Joining makes the search independent of where --list wraps its lines.
  const std::string list = Joined(RunConvert({"--list"}, kFr).out);
  // Each expected text is joined as well, at its search, so its own spacing does not matter; the
  // last is the link note without the program prefix.
  for (const std::string& text : {
           std::string("France (FR), de 1901 à 2025, base 100 en 2025 anciens francs (FRF ; "
                       "[ancien-FRF]) de 1901 à 1959, francs (FRF ; [nouveau-FRF]) de 1960 à "
                       "2001, euros (EUR) de 2002 à 2025 citation : Insee"),
           std::string("Autriche (AT), de 1946 à 2025, base 100 en mars 1938 schillings (ATS) "
                       "de 1946 à 2001, euros (EUR) de 2002 à 2025"),
           std::string("Finlande (FI), de 1860 à 2025, base 100 de janvier à juin 1914 anciens "
                       "marks finlandais (FIM ; [ancien-FIM]) de 1860 à 1962, marks finlandais "
                       "(FIM ; [nouveau-FIM]) de 1963 à 2001, euros (EUR) de 2002 à 2025"),
           std::string("Pays-Bas (NL), de 1900 à 2025, base 100 en 1900 florins néerlandais "
                       "(NLG) de 1900 à 2001, euros (EUR) de 2002 à 2025"),
           std::string("Allemagne (DE), de 1962 à 2025, base 100 en 2020 deutsche marks (DEM) "
                       "de 1962 à 2001, euros (EUR) de 2002 à 2025"),
           Joined(kLinkNote.substr(kLinkNote.find("note :"))),
       }) {
    // Prints the whole list on failure to show what was there instead.
    EXPECT_NE(list.find(Joined(text)), std::string::npos) << text << "\n" << list;
  }
  for (const std::string& citation : citations) {
    EXPECT_NE(list.find(citation), std::string::npos) << citation;
  }

  // The help is joined the same way, so an example's command line and its result line read as one,
  // as in "$ kolvane-convert --year 1980 100 NLG 133,71".
  const std::string help = Joined(RunConvert({"--help"}, kFr).out);
  for (const std::string& citation : citations) {
    EXPECT_NE(help.find(citation), std::string::npos) << citation;
  }
  // Placeholders of the year options, the countries' moneys with their changes, and worked
  // examples whose results must match the program's own output.
  for (const std::string& text :
       {std::string("--year A"), std::string("--to-year B"), std::string("--year-column M"),
        std::string("--country P"), std::string("« EUR de 2025 »"),
        std::string("NL (Pays-Bas) ou DE (Allemagne)"),
        std::string("les Pays-Bas (NL) : le florin néerlandais (NLG) jusqu'en 2001, l'euro (EUR) "
                    "depuis 2002 (1 euro = 2,20371 florins néerlandais)"),
        std::string("l'Allemagne (DE) : le deutsche mark (DEM) jusqu'en 2001"),
        std::string("ancien-FRF (anciens francs), nouveau-FRF (francs)"),
        std::string("$ kolvane-convert --year 1980 100 NLG 133,71 euros de 2025"),
        std::string("$ kolvane-convert --year 1970 1000 DEM 2\u202F212,67 euros de 2025"),
        std::string("$ kolvane-convert --year 1975 100 EUR 543,18 euros de 2025"),
        std::string("$ kolvane-convert --year 1972 1200 FRF nouveau-FRF 9\u202F049,77 francs de "
                    "2025"),
        std::string("$ kolvane-convert --year 1951 --to-year 2001 1000 FRF 127,92 francs de 2001"),
        std::string("enchaîne deux tables en 1991")}) {
    EXPECT_NE(help.find(text), std::string::npos) << text;
  }
}

// The reference computed with exact fractions from the published files, row by row.
struct PowerRow {
  // Country code and amount are kept as text and passed to the program verbatim.
  std::string country, amount;
  // Defaults of 0 remain if a line has fewer cells than expected.
  int from = 0, to = 0;
  std::string two, four;  // the result at 2 and at 4 decimals
  bool link = false;      // the result leans on the link of two tables
};

// Reads the reference file into rows; the tests compare the program against them.
std::vector<PowerRow> PowerRows() {
  std::ifstream file(KOLVANE_POWER_RESULTS);
  // EXPECT instead of ASSERT, since ASSERT cannot be used in a function returning a value; an
  // unopened file gives no rows, which the callers' row-count checks catch.
  EXPECT_TRUE(file) << KOLVANE_POWER_RESULTS;
  std::vector<PowerRow> rows;
  for (std::string line; std::getline(file, line);) {
    // Skips empty lines and lines starting with '#'.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream cells(line);
    PowerRow row;
    std::string link;
    // Cells are separated by whitespace, in this order: country, amount, from, to, two, four,
    // link.
    cells >> row.country >> row.amount >> row.from >> row.to >> row.two >> row.four >> link;
    // Any seventh cell other than "link", "-" included, and a missing one, leave link false.
    row.link = link == "link";
    rows.push_back(std::move(row));
  }
  return rows;
}

// The whole command line in this process, as the program runs it: its status, output and
// messages.
ProgramRun RunInProcess(const std::vector<std::string>& args) {
  const Separators plain{U'.', U'\0'};
  // The views point into `args`, which outlives the call.
  const std::vector<std::string_view> views(args.begin(), args.end());
  char* out_text = nullptr;
  char* err_text = nullptr;
  std::size_t out_size = 0, err_size = 0;
  // open_memstream is POSIX; its buffer pointer and size are set on fflush or fclose.
  std::FILE* out = open_memstream(&out_text, &out_size);
  std::FILE* err = open_memstream(&err_text, &err_size);
  ProgramRun run;
  run.status = RunConvertCommand(views, plain, stdin, out, err);
  // Both streams are closed before their buffers are read, so the pointer and size are final.
  std::fclose(out);
  std::fclose(err);
  // Copies by size, so the text may contain NUL bytes.
  run.out.assign(out_text, out_size);
  run.err.assign(err_text, err_size);
  // The buffers belong to the caller and are released with free.
  std::free(out_text);
  std::free(err_text);
  return run;
}

// Every year pair of every series through the line mode's whole command (in this process: a
// program started for each of some 70 000 pairs would take minutes): the amount of one year,
// in the money of that year, in the money of the other; the note on the link with the
// results that lean on it, and only with them.
TEST(KolvaneConvertYears, EveryYearPairOfEverySeriesInLines) {
  // Each row is one country's amount of one year converted into another year.
  const std::vector<PowerRow> rows = PowerRows();
  // Guards against a missing or truncated reference file, which would make the loop check little.
  ASSERT_GT(rows.size(), 49000u);
  std::set<std::string> countries;
  std::size_t linked = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PowerRow& row = rows[i];
    countries.insert(row.country);
    // Odd rows run with --precise and expect the four-decimal cell, so both roundings are tested
    // across the file.
    const bool precise = i % 2 == 1;
    // "--" ends the options before the amount, so a negative amount cannot be read as an option.
    std::vector<std::string> args = {"--plain",
                                     "--country",
                                     row.country,
                                     "--year",
                                     std::to_string(row.from),
                                     "--to-year",
                                     std::to_string(row.to),
                                     "--",
                                     row.amount};
    // --precise goes first; its place among the options does not matter.
    if (precise) args.insert(args.begin(), "--precise");
    const ProgramRun run = RunInProcess(args);
    // ASSERT stops at the first failing status instead of reporting every following row.
    ASSERT_EQ(run.status, 0) << row.country << " " << row.from << " " << row.to << " " << run.err;
    EXPECT_EQ(run.out, (precise ? row.four : row.two) + "\n")
        << row.country << " " << row.amount << " of " << row.from << " in " << row.to;
    // Checked both ways: the note must appear when the row leans on the link, and be absent
    // otherwise.
    EXPECT_EQ(run.err.find("note : ") != std::string::npos, row.link)
        << row.country << " " << row.from << " " << row.to << " " << run.err;
    // A true link adds 1 to the count.
    linked += row.link;
  }
  // Every series must appear in the reference file.
  EXPECT_EQ(countries, (std::set<std::string>{"AT", "DE", "FI", "FR", "NL"}));
  // At least one row must use the link, so the note check is not vacuous.
  EXPECT_GT(linked, 0u);
}

// Every year pair of every series through the real program's table mode: one run for each
// target year of each series, a record for each year of the series.
TEST(KolvaneConvertYears, EveryYearPairOfEverySeriesInTables) {
  // Groups the rows by country and target year, since one table run has one --to-year and one
  // --country.
  std::map<std::pair<std::string, int>, std::vector<const PowerRow*>> runs;
  const std::vector<PowerRow> rows = PowerRows();
  // Pointers into `rows`, which stays alive and unchanged until the end of the test.
  for (const PowerRow& row : rows) runs[{row.country, row.to}].push_back(&row);
  std::size_t pairs = 0;
  for (const auto& [key, records] : runs) {
    const auto& [country, to] = key;
    // Precision follows the parity of the target year here, so each run uses one column of the
    // reference.
    const bool precise = to % 2 == 1;
    std::string input = "année;montant\n", expected;
    for (const PowerRow* row : records) {
      // The year field holds a mid-year date, so the program must take the year from a date.
      input += std::to_string(row->from) + "-06-30;" + row->amount + "\n";
      expected += std::to_string(row->from) + "-06-30;" + row->amount + ";" +
                  (precise ? row->four : row->two) + "\n";
    }
    // Without --currency-column, each amount is in the money of its record's year.
    std::vector<std::string> args = {
        "--plain",  "--delimiter",   ";",     "--header",  "--column",         "montant",
        "--append", "--year-column", "année", "--to-year", std::to_string(to), "--country",
        country};
    if (precise) args.push_back("--precise");
    ProgramRun run = RunConvert(args, kFr, input);
    ASSERT_EQ(run.status, 0) << country << " " << to << " " << run.err;
    // The appended header names the result money's code and the target year, as in "EUR de 2025".
    const std::string header = "année;montant;" + std::string(MoneyOfYear(country, to).Code()) +
                               " de " + std::to_string(to) + "\n";
    EXPECT_EQ(run.out, header + expected) << country << " in " << to;
    // Counting records proves that every row went through exactly one run.
    pairs += records.size();
  }
  EXPECT_EQ(pairs, rows.size());
}

// The moneys of each country into one another across their changes, computed with exact
// fractions apart from the program: country, amount, the amount's money (its key) and year,
// the result's money and year, the result at 2 and 4 decimals, "link" or "-".
struct MoneyRow {
  // Keys like "ancien-FRF" or "nouveau-FIM" name one money; codes like "FRF" can name several.
  std::string country, amount, from_key, to_key, two, four;
  int from = 0, to = 0;
  bool link = false;
};

// Same reading as PowerRows, with the money keys in the cells.
std::vector<MoneyRow> MoneyRows() {
  std::ifstream file(KOLVANE_MONEY_RESULTS);
  EXPECT_TRUE(file) << KOLVANE_MONEY_RESULTS;
  std::vector<MoneyRow> rows;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream cells(line);
    MoneyRow row;
    std::string link;
    // Cell order: country, amount, from_key, from, to_key, to, two, four, link.
    cells >> row.country >> row.amount >> row.from_key >> row.from >> row.to_key >> row.to >>
        row.two >> row.four >> link;
    row.link = link == "link";
    rows.push_back(std::move(row));
  }
  return rows;
}

// The money's own key names it in every year; its code, where the code names it in `year`.
bool CodeNames(const std::string& country, const std::string& key, int year) {
  // A null result means the key names no money of this country in this year.
  const Money* money = FindMoney(country, key, year);
  // True only if the money's code finds the same money in that year: in 1959, "FRF" names old
  // francs, so ancien-FRF passes and nouveau-FRF fails.
  return money && FindMoney(country, money->Code(), year) == money;
}

// Every money into every other, both ways across each change (old francs and francs, euros
// before 2002, francs after 2001, the German link), by their keys in the line mode.
TEST(KolvaneConvertYears, EveryMoneyAcrossItsChangesInLines) {
  const std::vector<MoneyRow> rows = MoneyRows();
  // Guards against a missing or near-empty reference file.
  ASSERT_GT(rows.size(), 100u);
  std::set<std::string> keys;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const MoneyRow& row = rows[i];
    keys.insert(row.from_key);
    const bool precise = i % 2 == 1;
    // Both keys are given on the command line, so each money is named exactly, even where its code
    // would name another.
    std::vector<std::string> args = {"--plain",
                                     "--country",
                                     row.country,
                                     "--year",
                                     std::to_string(row.from),
                                     "--to-year",
                                     std::to_string(row.to),
                                     "--",
                                     row.amount,
                                     row.from_key,
                                     row.to_key};
    // Alternate rows use --precise, as in the year pairs.
    if (precise) args.insert(args.begin(), "--precise");
    const ProgramRun run = RunInProcess(args);
    const std::string what = row.amount + " " + row.from_key + " of " + std::to_string(row.from) +
                             " in " + row.to_key + " of " + std::to_string(row.to);
    ASSERT_EQ(run.status, 0) << what << " " << run.err;
    EXPECT_EQ(run.out, (precise ? row.four : row.two) + "\n") << what;
    // The link note must come exactly with the rows that lean on it.
    EXPECT_EQ(run.err.find("note : ") != std::string::npos, row.link) << what << run.err;
  }
  // Every money key must appear as an amount's money.
  EXPECT_EQ(keys, (std::set<std::string>{"ATS", "DEM", "EUR", "NLG", "ancien-FIM", "ancien-FRF",
                                         "nouveau-FIM", "nouveau-FRF"}));
}

// The same through the real program's table mode, where each record names its money by its
// code (the code names the money of its year, or after them the last of that code): one run
// for each country, money and year of the results.
TEST(KolvaneConvertYears, EveryMoneyAcrossItsChangesInTables) {
  // One run per country, result money and target year; records of different source moneys share
  // it.
  std::map<std::tuple<std::string, std::string, int>, std::vector<const MoneyRow*>> runs;
  const std::vector<MoneyRow> rows = MoneyRows();
  // Keeps only rows whose two moneys their code names in their years, since table records and the
  // result money are given by code.
  for (const MoneyRow& row : rows) {
    if (CodeNames(row.country, row.from_key, row.from) &&
        CodeNames(row.country, row.to_key, row.to)) {
      runs[{row.country, row.to_key, row.to}].push_back(&row);
    }
  }
  // Enough runs must remain after the filter for the test to mean something.
  ASSERT_GT(runs.size(), 20u);
  // Each run's output must match the reference for every record.
  for (const auto& [key, records] : runs) {
    const auto& [country, to_key, to] = key;
    // Precision follows the target year's parity, one column per run.
    const bool precise = to % 2 == 1;
    // Not null: CodeNames has already found this money.
    const std::string code_to(FindMoney(country, to_key, to)->Code());
    std::string input = "année;montant;monnaie\n";
    // The appended header names the result money by its code and year.
    std::string expected = "année;montant;monnaie;" + code_to + " de " + std::to_string(to) + "\n";
    for (const MoneyRow* row : records) {
      // The record carries the code, which names the row's source money in its year, as CodeNames
      // checked.
      const std::string code(FindMoney(country, row->from_key, row->from)->Code());
      input += std::to_string(row->from) + ";" + row->amount + ";" + code + "\n";
      expected += std::to_string(row->from) + ";" + row->amount + ";" + code + ";" +
                  (precise ? row->four : row->two) + "\n";
    }
    // The result money is named by code after --append, and --country gives the country whose
    // euros are meant.
    std::vector<std::string> args = {"--plain",       "--delimiter", ";",
                                     "--header",      "--column",    "montant",
                                     "--year-column", "année",       "--currency-column",
                                     "monnaie",       "--to-year",   std::to_string(to),
                                     "--country",     country,       "--append",
                                     code_to};
    if (precise) args.push_back("--precise");
    ProgramRun run = RunConvert(args, kFr, input);
    // Stops at the first run that fails, printing its stderr.
    ASSERT_EQ(run.status, 0) << country << " " << to_key << " " << to << " " << run.err;
    EXPECT_EQ(run.out, expected) << country << " into " << to_key << " of " << to;
  }
}

}  // namespace
}  // namespace kolvane::testing
