// kolvane-convert --year, --to-year and --year-column, run as a user runs them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/convert_command.h"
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
  };
  for (const auto& c : others) {
    ProgramRun run = RunConvert(c.args, kFr);
    EXPECT_EQ(run.err, c.warning) << c.args[1];
    EXPECT_EQ(run.status, 0);
  }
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
      {"a year before Austria's series",
       {"--year", "1945", "1", "ATS"},
       "l'année 1945 n'est pas dans la série des prix de l'Autriche, qui va de 1946 à 2025"},
      {"a year before Austria's series, by --country",
       {"--country", "AT", "--year", "1938", "1"},
       "l'année 1938 n'est pas dans la série des prix de l'Autriche"},
      {"markkaa after the euro",
       {"--year", "2002", "1", "FIM"},
       "en 2002, la monnaie de la Finlande est l'euro (EUR), pas 'FIM'"},
      {"euros in Finland of 1950",
       {"--country", "FI", "--year", "1950", "1", "EUR"},
       "en 1950, la monnaie de la Finlande est l'ancien mark finlandais (FIM), pas 'EUR'"},
      {"a currency of another country than --country",
       {"--country", "FI", "--year", "1970", "1", "ATS"},
       "'ATS' n'a jamais été une monnaie de la Finlande"},
      {"two countries' currencies",
       {"--year", "1970", "--to-year", "1980", "1", "ATS", "FIM"},
       "'FIM' n'a jamais été une monnaie de l'Autriche"},
      {"a country without a series",
       {"--country", "DE", "--year", "1970", "1"},
       "--country attend un code de pays : FR, AT ou FI, pas 'DE'"},
      {"--country alone",
       {"--country", "AT", "1", "ATS"},
       "--country ne sert qu'avec --year ou --year-column"},
      {"--country with --list", {"--list", "--country", "AT"}, "--list ne prend pas"},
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
  ProgramRun by_record = RunConvert(
      {"--plain", "--column", "2", "--year-column", "1", "--currency-column", "3", "--append"}, kFr,
      "1985,100,EUR\n2002,100,DEM\n2025,100,EUR\n");
  EXPECT_EQ(by_record.out, "1985,100,EUR,\n2002,100,DEM,\n2025,100,EUR,100.00\n");
  EXPECT_NE(by_record.err.find("enregistrement 1, champ 3 : en 1985, la monnaie de la France est "
                               "le franc (FRF), pas 'EUR'"),
            std::string::npos)
      << by_record.err;
  EXPECT_NE(by_record.err.find("enregistrement 2, champ 3 : aucune série des prix pour 'DEM'"),
            std::string::npos)
      << by_record.err;
  EXPECT_EQ(by_record.status, 1);

  // Each national currency names its record's country; the euro is --country's.
  ProgramRun countries =
      RunConvert({"--plain", "--column", "2", "--year-column", "1", "--currency-column", "3",
                  "--country", "AT", "--to-year", "2020", "--append"},
                 kFr, "1975,12500,FRF\n1970,1000,ATS\n1950,1000,FIM\n2002,100,EUR\n1960,1,FRF\n");
  EXPECT_EQ(countries.out,
            "1975,12500,FRF,8962.90\n1970,1000,ATS,344.03\n1950,1000,FIM,40.67\n"
            "2002,100,EUR,138.74\n1960,1,FRF,1.66\n");
  EXPECT_EQ(countries.status, 0) << countries.err;

  // Into francs of 1990, a record of Austria has no worth: it would be in schillings.
  ProgramRun into_francs = RunConvert({"--plain", "--column", "2", "--year-column", "1",
                                       "--currency-column", "3", "--to-year", "1990", "--append"},
                                      kFr, "1970,1000,ATS\n1970,1000,FRF\n1950,1,FIM\n");
  EXPECT_EQ(into_francs.out, "1970,1000,ATS,\n1970,1000,FRF,4714.04\n1950,1,FIM,\n");
  EXPECT_EQ(into_francs.err,
            "kolvane-convert : enregistrement 1, champ 3 : en 1990, la monnaie de l'Autriche est "
            "le schilling (ATS), pas 'FRF'\n"
            "kolvane-convert : enregistrement 3, champ 3 : en 1990, la monnaie de la Finlande est "
            "le mark finlandais (FIM), pas 'FRF'\n");
  EXPECT_EQ(into_francs.status, 1);

  ProgramRun missing =
      RunConvert({"--header", "--column", "2", "--year-column", "année", "--append"}, kFr,
                 "date,prix\n1985,1\n");
  EXPECT_NE(missing.err.find("colonne absente de l'en-tête : 'année'"), std::string::npos);
  EXPECT_EQ(missing.status, 2);
}

TEST(KolvaneConvertYears, ListAndHelpCiteTheSeries) {
  const std::string citations[] = {
      "Insee, série 011813530, mise à jour du 5 février 2026",
      "Quelle: Statistik Austria, Lebenshaltungskostenindex 1938 (verkettet), "
      "OGD_vpilhki38_VPI_LHKI38_1, CC BY 4.0",
      "Source : Statistics Finland, StatFin 11xy, Elinkustannusindeksi (1914:1-6=100), "
      "vuositiedot, mise à jour du 14 janvier 2026, CC BY 4.0",
  };
  ProgramRun list = RunConvert({"--list"}, kFr);
  for (const std::string& text : {
           std::string("France (FR), de 1901 à 2025, base 100 en 2025\n  anciens francs (FRF) de "
                       "1901 à 1959, francs (FRF) de 1960 à 2001, euros (EUR) de 2002 à 2025\n"),
           std::string("Autriche (AT), de 1946 à 2025, base 100 en mars 1938\n  schillings (ATS) "
                       "de 1946 à 2001, euros (EUR) de 2002 à 2025\n"),
           std::string("Finlande (FI), de 1860 à 2025, base 100 de janvier à juin 1914\n  anciens "
                       "marks finlandais (FIM) de 1860 à 1962, marks finlandais (FIM) de 1963 à "
                       "2001, euros (EUR) de 2002 à 2025\n"),
       }) {
    EXPECT_NE(list.out.find(text), std::string::npos) << text << list.out;
  }
  for (const std::string& citation : citations) {
    EXPECT_NE(list.out.find("  citation : " + citation + "\n"), std::string::npos) << citation;
  }

  // --help wraps the citations: compared with its runs of blanks and line ends as one space.
  ProgramRun help = RunConvert({"--help"}, kFr);
  std::string joined;
  for (char c : help.out) {
    const bool blank = c == ' ' || c == '\n';
    if (!blank || (!joined.empty() && joined.back() != ' ')) joined += blank ? ' ' : c;
  }
  for (const std::string& text :
       {citations[0], citations[1], citations[2], std::string("--year A"),
        std::string("--to-year B"), std::string("--year-column M"), std::string("--country P"),
        std::string("« EUR de 2025 »"), std::string("kolvane-convert --year 1970 1000 ATS"),
        std::string("kolvane-convert --year 2001 --to-year 2011 1000 FRF")}) {
    EXPECT_NE(joined.find(text), std::string::npos) << text;
  }
}

// The reference computed with exact fractions from the published files, row by row.
struct PowerRow {
  std::string country, amount;
  int from = 0, to = 0;
  std::string two, four;  // the result at 2 and at 4 decimals
};

std::vector<PowerRow> PowerRows() {
  std::ifstream file(KOLVANE_POWER_RESULTS);
  EXPECT_TRUE(file) << KOLVANE_POWER_RESULTS;
  std::vector<PowerRow> rows;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream cells(line);
    PowerRow row;
    cells >> row.country >> row.amount >> row.from >> row.to >> row.two >> row.four;
    rows.push_back(std::move(row));
  }
  return rows;
}

// Every year pair of every series through the line mode's whole command (in this process: a
// program started for each of some 50 000 pairs would take minutes): the amount of one year,
// in the money of that year, in the money of the other.
TEST(KolvaneConvertYears, EveryYearPairOfEverySeriesInLines) {
  const std::vector<PowerRow> rows = PowerRows();
  ASSERT_GT(rows.size(), 49000u);
  const Separators plain{U'.', U'\0'};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PowerRow& row = rows[i];
    const bool precise = i % 2 == 1;
    std::vector<std::string> args = {"--plain",
                                     "--country",
                                     row.country,
                                     "--year",
                                     std::to_string(row.from),
                                     "--to-year",
                                     std::to_string(row.to),
                                     "--",
                                     row.amount};
    if (precise) args.insert(args.begin(), "--precise");
    const std::vector<std::string_view> views(args.begin(), args.end());
    char* out_text = nullptr;
    char* err_text = nullptr;
    std::size_t out_size = 0, err_size = 0;
    std::FILE* out = open_memstream(&out_text, &out_size);
    std::FILE* err = open_memstream(&err_text, &err_size);
    const int status = RunConvertCommand(views, plain, stdin, out, err);
    std::fclose(out);
    std::fclose(err);
    const std::string result(out_text, out_size), message(err_text, err_size);
    std::free(out_text);
    std::free(err_text);
    ASSERT_EQ(status, 0) << row.country << " " << row.from << " " << row.to << " " << message;
    EXPECT_EQ(result, (precise ? row.four : row.two) + "\n")
        << row.country << " " << row.amount << " of " << row.from << " in " << row.to;
  }
}

// Every year pair of every series through the real program's table mode: one run for each
// target year of each series, a record for each year of the series.
TEST(KolvaneConvertYears, EveryYearPairOfEverySeriesInTables) {
  std::map<std::pair<std::string, int>, std::vector<const PowerRow*>> runs;
  const std::vector<PowerRow> rows = PowerRows();
  for (const PowerRow& row : rows) runs[{row.country, row.to}].push_back(&row);
  std::size_t pairs = 0;
  for (const auto& [key, records] : runs) {
    const auto& [country, to] = key;
    const bool precise = to % 2 == 1;
    std::string input = "année;montant\n", expected;
    for (const PowerRow* row : records) {
      const std::string record = std::to_string(row->from) + "-06-30;" + row->amount;
      input += record + "\n";
      expected += record + ";" + (precise ? row->four : row->two) + "\n";
    }
    std::vector<std::string> args = {
        "--plain",  "--delimiter",   ";",     "--header",  "--column",         "montant",
        "--append", "--year-column", "année", "--to-year", std::to_string(to), "--country",
        country};
    if (precise) args.push_back("--precise");
    ProgramRun run = RunConvert(args, kFr, input);
    ASSERT_EQ(run.status, 0) << country << " " << to << " " << run.err;
    // The header gains the results' money and year, which the line before it names.
    EXPECT_EQ(run.out.substr(run.out.find('\n') + 1), expected) << country << " in " << to;
    pairs += records.size();
  }
  EXPECT_EQ(pairs, rows.size());
}

}  // namespace
}  // namespace kolvane::testing
