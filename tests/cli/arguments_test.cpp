// The command line read in the GNU way: "--opt=value", unambiguous abbreviations, "--"
// ending the options, negative amounts as operands; and each parse a fresh one, however the
// one before it ended.
#include "cli/arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kolvane {
namespace {

// Takes the vector by value so that each case can pass either a braced list of literals or its own
// vector.
ParsedArguments Parse(std::vector<std::string_view> args) { return ParseArguments(args); }

// One accepted command line: `rule` names it in the trace, and amount, from and to are the
// operands expected, empty where the line gives none.
struct AcceptedCase {
  const char* rule;
  std::vector<std::string_view> args;
  std::string amount, from, to;
};

TEST(ParseArguments, TakesTheOperandsWhereverTheOptionsStand) {
  // Operands fill amount, from and to by position wherever options stand between them; after "--"
  // even "--precise", "-x" and "-5" are operands, and "-" is kept as the amount.
  const AcceptedCase cases[] = {
      {"negative amount first", {"-12,5", "EUR", "FRF"}, "-12,5", "EUR", "FRF"},
      {"negative amount after an option", {"--plain", "-.5", "FRF"}, "-.5", "FRF", ""},
      {"negative amount with a comma first", {"-,5", "FRF", "--precise"}, "-,5", "FRF", ""},
      {"\"-\" is standard input", {"-", "DEM", "--legal", "FRF"}, "-", "DEM", "FRF"},
      {"\"--\" ends the options",
       {"--plain", "--", "--precise", "-x", "-5"},
       "--precise",
       "-x",
       "-5"},
      {"an empty operand", {"", "EUR", "FRF"}, "", "EUR", "FRF"},
  };
  for (const AcceptedCase& c : cases) {
    // ASSERT_TRUE returns from the whole test, so a refused parse stops the later cases; the trace
    // tells which case it was.
    SCOPED_TRACE(c.rule);
    const ParsedArguments parsed = Parse(c.args);
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->amount, c.amount);
    EXPECT_EQ(parsed.options->from, c.from);
    EXPECT_EQ(parsed.options->to, c.to);
  }
}

TEST(ParseArguments, ReadsValuesAndAbbreviations) {
  // "=" joins the value, or the next argument is it, even one that starts with "-".
  for (const std::vector<std::string_view>& args : {
           // Whole or abbreviated to "--vi", before or after the operands: each spelling gives 5
           // and still leaves DEM as from.
           std::vector<std::string_view>{"--via=5", "1", "DEM", "FRF"},
           std::vector<std::string_view>{"--via", "5", "1", "DEM", "FRF"},
           std::vector<std::string_view>{"--vi=5", "1", "DEM", "FRF"},
           std::vector<std::string_view>{"1", "DEM", "--vi", "5", "FRF"},
       }) {
    const ParsedArguments parsed = Parse(args);
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->euro_step_decimals, 5);
    EXPECT_EQ(parsed.options->from, "DEM");
  }
  // Three abbreviations at once, each expected to select one option: rounding kFour, plain and
  // line_buffered.
  const ParsedArguments abbreviated = Parse({"--pre", "--pl", "--line", "1", "FRF"});
  ASSERT_TRUE(abbreviated.options) << abbreviated.error;
  EXPECT_EQ(abbreviated.options->rounding, Rounding::kFour);
  EXPECT_TRUE(abbreviated.options->plain);
  EXPECT_TRUE(abbreviated.options->line_buffered);

  // A name that is whole wins over the longer ones it begins.
  const ParsedArguments exact = Parse({"--year", "1985", "1", "--hel"});
  // "--hel" is a unique prefix of --help, so the command is kHelp, while --year still takes 1985
  // as its value.
  ASSERT_TRUE(exact.options) << exact.error;
  EXPECT_EQ(exact.options->command, CliCommand::kHelp);
  EXPECT_EQ(exact.options->year, 1985);

  // "--c" is refused below as ambiguous, but "--col", "--hea", "--deli" and "--year-c" each begin
  // one name; the column values are names, expected as CliColumn{0, ...}, and the lone operand
  // becomes the table's file.
  const ParsedArguments table =
      Parse({"--col=Prix", "--hea", "--deli=;", "--year-c=date", "--to-y", "2001", "f.csv"});
  ASSERT_TRUE(table.options) << table.error;
  EXPECT_EQ(table.options->command, CliCommand::kTable);
  EXPECT_EQ(table.options->table.column, (CliColumn{0, "Prix"}));
  EXPECT_EQ(table.options->table.year_column, (CliColumn{0, "date"}));
  EXPECT_EQ(table.options->to_year, 2001);
  EXPECT_EQ(table.options->table.delimiter, ';');
  EXPECT_EQ(table.options->table.file, "f.csv");

  // Letters bundled in one argument are read one by one; "h" gives kHelp.
  const ParsedArguments letters = Parse({"-Vh"});
  ASSERT_TRUE(letters.options) << letters.error;
  EXPECT_EQ(letters.options->command, CliCommand::kHelp);
}

TEST(ParseArguments, AMoneysOwnNameIsFromNotAFile) {
  // "ancien-FRF" names a money as "FRF" does: the table reads standard input.
  const ParsedArguments parsed = Parse({"--year", "1975", "--column", "1", "ancien-FRF"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  // The single operand lands in from, not in table.file, which stays "-".
  EXPECT_EQ(parsed.options->from, "ancien-FRF");
  EXPECT_EQ(parsed.options->table.file, "-");
}

// `error` is a piece the message must contain, not the whole message, so a case can check only its
// telling part.
struct RefusedCase {
  const char* rule;
  std::vector<std::string_view> args;
  std::string error;
};

TEST(ParseArguments, RefusesWhatDoesNotRead) {
  // Each message quotes the argument as given; a NUL and a non-ASCII byte show escaped, and the
  // NUL case gives its string_view a length of 9 so the bytes after the NUL stay.
  const RefusedCase cases[] = {
      {"ambiguous", {"--ye", "1985", "1"}, "option ambiguë : '--ye' (--year-column ou --year)"},
      {"ambiguous even beside --help", {"--he"}, "option ambiguë : '--he' (--help ou --header)"},
      {"ambiguous with a value",
       {"--c=1", "FRF"},
       "option ambiguë : '--c=1' (--column, --currency-column ou --country)"},
      {"unknown", {"--round", "1", "EUR", "FRF"}, "option inconnue : '--round'"},
      {"no name", {"--=3", "1", "EUR", "FRF"}, "option inconnue : '--=3'"},
      {"a value for an option that takes none",
       {"--plain=1", "1", "FRF"},
       "option inconnue : '--plain=1'"},
      {"an unknown letter", {"-x", "1", "FRF"}, "option inconnue : '-x'"},
      {"an unknown letter after a known one", {"-hq", "1", "FRF"}, "option inconnue : '-q'"},
      {"a letter that is not ASCII", {"-\xff", "1", "FRF"}, "option inconnue : '-\\xff'"},
      {"a missing value, abbreviated", {"1", "FRF", "--curr"}, "--currency-column attend "},
      {"an empty value",
       {"--column=", "FRF"},
       "--column attend un numéro de champ (à partir de "
       "1) ou un nom de colonne, pas ''"},
      {"a negative value",
       {"--via", "-5", "1", "DEM", "FRF"},
       "--via attend un nombre de décimales de 3 à 18, pas '-5'"},
      {"a value with a NUL",
       {std::string_view("--via=3\0x", 9), "1", "DEM", "FRF"},
       "pas '3\\x00x'"},
      {"table options need --column", {"--head", "1", "FRF"}, "--header ne sert qu'avec --column"},
      // The countries named are those with a price series, whatever their number.
      {"a country without a series",
       {"--country", "IT", "--year", "1975", "1000", "EUR"},
       "--country attend un code de pays : FR, AT, FI, NL ou DE, pas 'IT'"},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.rule);
    const ParsedArguments parsed = Parse(c.args);
    EXPECT_FALSE(parsed.options);
    EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
  }
}

// getopt_long keeps its place in globals: a parse stopped inside "-hq" or before its operands
// must not leave the next one there.
TEST(ParseArguments, EachParseStartsAfresh) {
  // Three rounds, so that state left by one round's failing parses would also show up as a wrong
  // result in the next round.
  for (int round = 0; round < 3; ++round) {
    // Stops at "q", the unknown letter, with "V" still unread in the same argument.
    EXPECT_FALSE(Parse({"-hqV"}).options);
    EXPECT_FALSE(Parse({"--round", "1", "EUR", "FRF"}).options);
    // Read afresh, "-5" is an amount operand, not a letter option, and the command is kConvert.
    const ParsedArguments parsed = Parse({"-5", "EUR", "FRF"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->amount, "-5");
    EXPECT_EQ(parsed.options->command, CliCommand::kConvert);
  }
}

}  // namespace
}  // namespace kolvane
