// kolvane-convert --column run on the committed table fixtures, its output compared byte for
// byte with what tools/cli_expected_tables.py computed with exact decimals.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/program_run.h"

namespace kolvane::testing {
namespace {

// Every fixture is looked up under this directory; the trailing slash lets a bare file name be
// appended directly, as ReadFixture and the {input} substitution both do.
const std::string kTables = std::string(KOLVANE_CLI_FIXTURES) + "/tables/";

// Reads the whole file in binary mode so CR LF and other bytes reach the comparison unchanged; a
// file that will not open records a non-fatal failure naming it, and the test keeps running with
// the text that was read.
std::string ReadFixture(const std::string& name) {
  std::ifstream file(kTables + name, std::ios::binary);
  EXPECT_TRUE(file) << name;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Splits on every tab and keeps empty cells: n tabs give n + 1 cells, so "a\t\tb" gives "a", "",
// "b", a trailing tab gives a trailing empty cell and "" gives one empty cell.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t at = 0;
  // Each pass takes the text between the current start and the next tab, then moves the start just
  // past that tab.
  for (std::size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1) {
    cells.push_back(line.substr(at, tab - at));
  }
  // The text after the last tab, or the whole line when it has none, is always the final cell.
  cells.push_back(line.substr(at));
  return cells;
}

// Each row of cases.tsv holds the case name, the locale, the input fixture, the expected exit
// status and then the program's arguments; the expected stdout and stderr are the fixtures
// <name>.out and <name>.err.
TEST(KolvaneConvertTable, FixturesGiveTheExactReferenceByteForByte) {
  std::istringstream cases(ReadFixture("cases.tsv"));
  int count = 0;
  for (std::string line; std::getline(cases, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> cells = SplitTabs(line);
    // Five cells means at least one argument; a shorter row is fatal and ends the whole test, so
    // the rows after it are not run.
    ASSERT_GE(cells.size(), 5u) << line;
    const std::string& name = cells[0];
    SCOPED_TRACE(name);
    std::vector<std::string> args(cells.begin() + 4, cells.end());
    // The input is named on the command line where the case says so, else it is piped in.
    bool named = false;
    // Every "{input}" cell is replaced, not just the first, and only the fixture's name is joined
    // to the directory.
    for (std::string& arg : args) {
      if (arg == "{input}") {
        arg = kTables + cells[2];
        named = true;
      }
    }
    // When the input is named, stdin gets an empty string, so a program that still read stdin
    // would see no records.
    ProgramRun run = RunConvert(args, cells[1], named ? std::string() : ReadFixture(cells[2]));
    EXPECT_EQ(run.out, ReadFixture(name + ".out"));
    EXPECT_EQ(run.err, ReadFixture(name + ".err"));
    // std::stoi throws on a status cell that is not a number; gtest reports that as a failure of
    // the test.
    EXPECT_EQ(run.status, std::stoi(cells[3]));
    ++count;
  }
  // Keeps a cases file holding only comments or blank lines from passing with nothing checked.
  EXPECT_GT(count, 0);
}

// Converting 1 EUR to FRF gives 6.55957, rounded to 6,56 in fr_FR; the comma makes it quoted. The
// quoted "2,5" is read as 2.5, and 2.5 × 6.55957 = 16.398925 is written "16,40".
TEST(KolvaneConvertTable, QuotesAResultThatHoldsTheDelimiter) {
  // fr_FR's decimal comma in a comma file: the unquoted amount comes back quoted.
  ProgramRun run = RunConvert({"--column", "2", "EUR", "FRF"}, "fr_FR.UTF-8", "a,1\nb,\"2,5\"\n");
  EXPECT_EQ(run.out, "a,\"6,56\"\nb,\"16,40\"\n");
  EXPECT_EQ(run.status, 0);
}

// With only FRF given, each amount comes back in euros: 100 / 6.55957 = 15.2449 gives 15.24, so
// every record but the last must come back byte for byte apart from that field.
TEST(KolvaneConvertTable, KeepsRecordsAcrossReadBlocks) {
  // Records of every length around the reader's 64 KiB blocks, some quoted across lines.
  std::string input, expected;
  for (int i = 0; i < 30000; ++i) {
    // Every seventh note is a quoted field with a line break, a comma and doubled quotes inside;
    // the expected output copies it unchanged, so the quoting must be written back as it was read.
    const std::string note = i % 7 == 0 ? "\"long\nnote, \"\"" + std::string(i % 50, 'x') + "\"\"\""
                                        : std::string(i % 13, 'y');
    // Every third record ends in CR LF and the rest in LF; each record's own line end is expected
    // back.
    input += note + ",100," + std::to_string(i) + (i % 3 == 0 ? "\r\n" : "\n");
    expected += note + ",15.24," + std::to_string(i) + (i % 3 == 0 ? "\r\n" : "\n");
  }
  input += std::string(200000, 'z') + ",1,last";  // one record larger than a block, no line end
  // 1 / 6.55957 = 0.15245 rounds to 0.15, and the record keeps its lack of a line end.
  expected += std::string(200000, 'z') + ",0.15,last";
  // --plain makes this fr_FR run write "." as the decimal separator, so no result holds the comma
  // delimiter and none needs quoting.
  ProgramRun run = RunConvert({"--plain", "--column", "2", "FRF"}, "fr_FR.UTF-8", input);
  EXPECT_EQ(run.out, expected);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

TEST(KolvaneConvertTable, AFailedWriteIsAFailure) {
  std::string input;
  for (int i = 0; i < 50000; ++i) input += "a,1\n";  // more than one output block
  // /dev/full accepts no bytes, so every write of stdout fails; the run must report it in French
  // on stderr and end with status 1.
  ProgramRun run = RunConvert({"--column", "2", "FRF"}, "en_US.UTF-8", input, "/dev/full");
  EXPECT_EQ(run.err, "kolvane-convert : impossible d'écrire sur la sortie standard\n");
  EXPECT_EQ(run.status, 1);
}

// The header is record 1, so the BEF rows are records 2 to 50001 and the bad FRF row is record
// 50002.
TEST(KolvaneConvertTable, TellsTenMessagesOfAKindThenCountsTheRest) {
  // A ledger of 50 000 records in Belgian francs, whose worth in another year no series gives.
  std::string input = "date,montant,monnaie\n";
  for (int i = 0; i < 50000; ++i) input += "1990-01-01," + std::to_string(i) + ",BEF\n";
  input += "1990-01-01,x,FRF\n";
  ProgramRun run = RunConvert(
      {"--header", "--column", "2", "--year-column", "1", "--currency-column", "3", "--append"},
      "en_US.UTF-8", input);
  EXPECT_EQ(run.status, 1);
  std::vector<std::string> lines;
  // Splits stderr at each newline; text after the last newline is dropped, so every expected
  // message must end in one.
  for (std::size_t at = 0, end; (end = run.err.find('\n', at)) != std::string::npos; at = end + 1) {
    lines.push_back(run.err.substr(at, end - at));
  }
  ASSERT_EQ(lines.size(), 12u) << run.err;
  for (int i = 0; i < 10; ++i) {
    // Record numbers start at 2 because the header row counts as record 1; the ten shown are
    // records 2 to 11.
    EXPECT_EQ(lines[i], "kolvane-convert : enregistrement " + std::to_string(i + 2) +
                            ", champ 3 : aucune série des prix pour 'BEF' : seules les monnaies "
                            "FRF, EUR, ATS, FIM, NLG et DEM en ont une");
  }
  // Another kind is told at once, and each kind's count comes at the end.
  EXPECT_EQ(lines[10],
            "kolvane-convert : enregistrement 50002, champ 2 : 'x' n'est pas un montant");
  // The remaining 50000 − 10 = 49990 BEF records, numbers 12 to 50001, are counted in one closing
  // line.
  EXPECT_EQ(lines[11],
            "kolvane-convert : monnaie sans série des prix dans 49990 autres enregistrements, du "
            "12 au 50001 (les 10 premiers sont cités plus haut)");
}

// The second run reads the first run's output and again converts column 2, the 100 in "prix", not
// the appended 15.24; its new column goes after "EUR" and its header names the currency and the
// target year.
TEST(KolvaneConvertTable, AddedColumnsSayWhatTheyHold) {
  // The amount converted, then its worth today: two columns, two headers.
  const std::string input = "date,prix\n1990-06-30,100\n";
  ProgramRun converted =
      RunConvert({"--plain", "--header", "--column", "2", "--append", "FRF"}, "en_US.UTF-8", input);
  EXPECT_EQ(converted.out, "date,prix,EUR\n1990-06-30,100,15.24\n");
  ProgramRun worth = RunConvert({"--plain", "--header", "--column", "2", "--year-column", "1",
                                 "--append", "--to-year", "2020"},
                                "en_US.UTF-8", converted.out);
  EXPECT_EQ(worth.out, "date,prix,EUR,EUR de 2020\n1990-06-30,100,15.24,23.69\n");
  ProgramRun in_schillings = RunConvert({"--plain", "--header", "--column", "2", "--year-column",
                                         "1", "--append", "--to-year", "1995", "--country", "AT"},
                                        "en_US.UTF-8", input);
  // Only the header line is compared, taken up to the first newline; with --country AT the added
  // column's header names ATS and the year 1995.
  EXPECT_EQ(in_schillings.out.substr(0, in_schillings.out.find('\n')), "date,prix,ATS de 1995");
}

// One refusal: rule labels the case in the trace, message is a fragment that must appear somewhere
// in stderr, and status defaults to 2, which no case below overrides.
struct TableRefusal {
  const char* rule;
  std::vector<std::string> args;
  std::string message;
  int status = 2;
};

// Each refusal must come before any output: stdout stays empty, stderr holds the expected fragment
// and the status is 2.
TEST(KolvaneConvertTable, RefusesWhatItCannotDoBeforeWritingAnything) {
  const std::string input = "Prix;Monnaie\n100;FRF\n";
  // Most messages are fragments, so each case pins only the part that names its rule; the input on
  // stdin is a ";" table whose header has "Prix" and "Monnaie" but no "Montant" or "Devise".
  const TableRefusal cases[] = {
      {"a name not in the header",
       {"--delimiter", ";", "--header", "--column", "Montant", "FRF"},
       "kolvane-convert : colonne absente de l'en-tête : 'Montant'\n"},
      {"a currency column not in the header",
       {"--delimiter", ";", "--header", "--column", "1", "--currency-column", "Devise"},
       "kolvane-convert : colonne absente de l'en-tête : 'Devise'\n"},
      {"a file that is not there",
       {"--column", "1", "FRF", "/nonexistent/prix.csv"},
       "kolvane-convert : impossible d'ouvrir '/nonexistent/prix.csv' : fichier introuvable\n"},
      {"a folder", {"--column", "1", "FRF", "/"}, "impossible d'ouvrir '/' : c'est un dossier\n"},
      {"a name without a header",
       {"--column", "Prix", "FRF"},
       "un nom de colonne demande --header"},
      {"field 0", {"--column", "0", "FRF"}, "--column attend un numéro de champ"},
      {"no column value", {"FRF", "--column"}, "--column attend un numéro de champ"},
      {"a delimiter of two characters", {"--delimiter", ";;", "--column", "1", "FRF"}, "pas ';;'"},
      {"a quote as delimiter", {"--delimiter", "\"", "--column", "1", "FRF"}, "--delimiter attend"},
      {"both --tsv and --delimiter",
       {"--tsv", "--delimiter", ";", "--column", "1", "FRF"},
       "ne vont pas ensemble"},
      {"grouping the machine form", {"--plain", "--group", "--column", "1", "FRF"}, "--group et"},
      {"one field for both", {"--column", "1", "--currency-column", "1"}, "même champ"},
      {"a table option without --column", {"--append", "1", "FRF"}, "--append ne sert qu'avec"},
      {"no source currency", {"--column", "1"}, "il manque la monnaie de départ"},
      {"an unknown source currency", {"--column", "1", "XYZ"}, "monnaie inconnue : 'XYZ'"},
      {"one operand too many", {"--column", "1", "FRF", "EUR", "a.csv", "b.csv"}, "'b.csv'"},
  };
  for (const TableRefusal& c : cases) {
    SCOPED_TRACE(c.rule);
    ProgramRun run = RunConvert(c.args, "fr_FR.UTF-8", input);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.status, c.status);
  }
}

// "frf" in lowercase is still read as the target code, since 1 EUR gives 6.56; "./FRF" is not a
// code, so it is taken as a file, fails to open and gives status 2 with no output.
TEST(KolvaneConvertTable, AnOperandIsTheTargetOnlyWhenItIsACode) {
  // "FRF" alone after the source is the target; "./FRF" would be a file.
  ProgramRun to = RunConvert({"--column", "1", "EUR", "frf"}, "en_US.UTF-8", "1\n");
  EXPECT_EQ(to.out, "6.56\n");
  ProgramRun file = RunConvert({"--column", "1", "FRF", "./FRF"}, "en_US.UTF-8", "1\n");
  EXPECT_EQ(file.out, "");
  EXPECT_NE(file.err.find("impossible d'ouvrir './FRF'"), std::string::npos) << file.err;
  EXPECT_EQ(file.status, 2);
}

}  // namespace
}  // namespace kolvane::testing
