// The real kolvane-convert, run as a user runs it, under a pinned locale.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/cli/program_run.h"

namespace kolvane::testing {
namespace {

const std::string kFr = "fr_FR.UTF-8";  // "," decimal, U+202F groups
const std::string kEn = "en_US.UTF-8";  // "." decimal, "," groups
// U+202F, three bytes in UTF-8, is spliced between digit groups in the expected fr_FR outputs.
const std::string kGroup = "\u202F";

// One amount given on the command line. `rule` labels the trace, and `out` is the whole expected
// standard output, newline included.
struct SingleCase {
  const char* rule;
  std::string locale;
  std::vector<std::string> args;
  std::string out;
};

TEST(KolvaneConvert, ConvertsOneAmount) {
  // Ties round away from zero. 500 × 6,55957 = 3279,785 gives 3 279,79. -0,0007 × 6,55957 ≈
  // -0,0046 is below half a centime and prints as 0,00 with no sign.
  const SingleCase cases[] = {
      {"euro to national, fr_FR", kFr, {"100", "EUR", "FRF"}, "655,96\n"},
      {"exact tie rounds away from zero, grouped",
       kFr,
       {"500", "EUR", "FRF"},
       "3" + kGroup + "279,79\n"},
      {"tie at 688.015", kFr, {"50", "EUR", "ATS"}, "688,02\n"},
      {"national to euro is the default, codes in any case", kFr, {"10,79", "ltl"}, "3,13\n"},
      {"national to euro, precise", kFr, {"--precise", "100", "FRF"}, "15,2449\n"},
      {"grouped amount reads back",
       kFr,
       {"123" + kGroup + "456" + kGroup + "789,12", "EUR", "FRF"},
       "809" + kGroup + "823" + kGroup + "450,21\n"},
      {"plain blanks group too under fr_FR",
       kFr,
       {"123 456 789,12", "FRF"},
       "18" + kGroup + "820" + kGroup + "866,17\n"},
      {"national to national at full precision", kFr, {"100", "DEM", "FRF"}, "335,39\n"},
      {"national to national via 3 decimals", kFr, {"100", "DEM", "FRF", "--via", "3"}, "335,38\n"},
      {"--via=N form", kFr, {"--via=3", "100", "DEM", "FRF"}, "335,38\n"},
      {"an option abbreviated", kFr, {"--prec", "100", "FRF"}, "15,2449\n"},
      {"\"--\" ends the options", kFr, {"--legal", "--", "-1", "EUR", "FRF"}, "-6,56\n"},
      {"legal: no sub-unit for the lira",
       kFr,
       {"--legal", "100", "EUR", "ITL"},
       "193" + kGroup + "627\n"},
      {"legal: franc to the centime", kFr, {"1", "EUR", "FRF", "--legal"}, "6,56\n"},
      {"legal: to the euro cent", kFr, {"--legal", "1000", "BEF"}, "24,79\n"},
      {"negative amount is not an option", kFr, {"-5", "EUR", "FRF"}, "-32,80\n"},
      {"below half a cent comes out as unsigned zero", kFr, {"-0,0007", "EUR", "FRF"}, "0,00\n"},
      {"en_US reads and writes its own form", kEn, {"1,234.5", "EUR", "DEM"}, "2,414.47\n"},
      {"en_US precise", kEn, {"--precise", "100", "EUR", "FRF"}, "655.9570\n"},
      {"--plain under fr_FR", kFr, {"--plain", "1234.5", "EUR", "FRF"}, "8097.79\n"},
      {"--plain under en_US", kEn, {"--plain", "1234.5", "EUR", "FRF"}, "8097.79\n"},
      {"huge but exact",
       kFr,
       {"--plain", "123456789012345678", "EUR", "ITL"},
       "239045676860934565941.06\n"},
      {"through the euro at 18 decimals", kFr, {"--via", "18", "100", "DEM", "FRF"}, "335,39\n"},
      {"no width limits an amount",
       kFr,
       {"--plain", "1E40", "EUR", "FRF"},
       "65595700000000000000000000000000000000000.00\n"},
  };
  for (const SingleCase& c : cases) {
    SCOPED_TRACE(c.rule);
    // No input is given, so standard input is empty; the amount comes from the arguments.
    ProgramRun run = RunConvert(c.args, c.locale);
    EXPECT_EQ(run.out, c.out);
    // An empty standard error shows a good conversion writes no warning.
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
  }
}

// `message` is only looked for as a substring of standard error, so a case can check just the
// quoted text.
struct BadAmountCase {
  const char* rule;
  std::string locale;
  std::vector<std::string> args;
  std::string message;
};

TEST(KolvaneConvert, RefusesAnAmountItCannotReadExactly) {
  const BadAmountCase cases[] = {
      {"letters", kFr, {"abc", "EUR", "FRF"}, "'abc' n'est pas un montant"},
      {"\".\" is not the decimal point of fr_FR", kFr, {"1.5", "EUR", "FRF"}, "'1.5'"},
      {"a group of one digit is not misread", kEn, {"1,5", "EUR", "FRF"}, "'1,5'"},
      {"--plain takes no grouping", kEn, {"--plain", "1,234.5", "EUR", "FRF"}, "'1,234.5'"},
      {"--plain takes no decimal comma", kFr, {"--plain", "1,5", "EUR", "FRF"}, "'1,5'"},
  };
  for (const BadAmountCase& c : cases) {
    SCOPED_TRACE(c.rule);
    ProgramRun run = RunConvert(c.args, c.locale);
    // A refused amount still yields its own empty output line, keeping outputs aligned with
    // inputs. Status 1 marks a bad line, as against 2 for a refused command line.
    EXPECT_EQ(run.out, "\n");
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.status, 1);
  }
}

TEST(KolvaneConvert, StreamKeepsLinesAlignedAroundBadOnes) {
  // Traced: 1 → 6,56; abc → empty line and error; 2,5 → 16,40; an empty line is refused as ''; 1x
  // is refused; -3 with CR LF → -19,68, so the CR is dropped; 1 000 grouped → 6 559,57; 4 with no
  // final newline → 26,24.
  const std::string input = "1\nabc\n2,5\n\n1x\n-3\r\n1" + kGroup + "000\n4";
  ProgramRun run = RunConvert({"-", "EUR", "FRF"}, kFr, input);
  EXPECT_EQ(run.out, "6,56\n\n16,40\n\n\n-19,68\n6" + kGroup + "559,57\n26,24\n");
  EXPECT_EQ(run.err,
            "kolvane-convert : ligne 2 : 'abc' n'est pas un montant\n"
            "kolvane-convert : ligne 4 : '' n'est pas un montant\n"
            "kolvane-convert : ligne 5 : '1x' n'est pas un montant\n");
  EXPECT_EQ(run.status, 1);
}

// True when `text` is well-formed UTF-8 and holds no C0 control but the newline.
bool IsQuietUtf8(const std::string& text) {
  // The lead byte gives the length: one below 0x80, two from 0xC2, three from 0xE0, four from
  // 0xF0. Bytes 0x80 to 0xC1 cannot lead, so they fail, as does a sequence cut off by the text's
  // end.
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    std::size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    // Controls are looked for only among one-byte characters; DEL counts as one.
    if (length == 1 && ((c < 0x20 && c != '\n') || c == 0x7F)) return false;
    i += length;
  }
  return true;
}

TEST(KolvaneConvert, QuotesARefusedTextShortAndEscaped) {
  // A 1 MiB line of digits is refused because of its trailing x, and its quote is cut to 60
  // characters and an ellipsis.
  const std::string huge(1 << 20, '9');
  ProgramRun big = RunConvert({"-", "EUR", "FRF"}, kFr, "1\n" + huge + "x\n2\n");
  // The line after the huge one still converts, 2 → 13,12, and stays in its place.
  EXPECT_EQ(big.out, "6,56\n\n13,12\n");
  EXPECT_EQ(big.err,
            "kolvane-convert : ligne 2 : '" + huge.substr(0, 60) + "…' n'est pas un montant\n");
  EXPECT_EQ(big.status, 1);

  // An escape sequence, a BEL and an invalid byte must come out as \x escapes, so standard error
  // carries no control byte and stays valid UTF-8.
  ProgramRun hostile = RunConvert({"-", "EUR", "FRF"}, kFr, "\x1b]0;x\x07\xff\n");
  EXPECT_EQ(hostile.out, "\n");
  EXPECT_EQ(hostile.err,
            "kolvane-convert : ligne 1 : '\\x1b]0;x\\x07\\xff' n'est pas un montant\n");
  EXPECT_TRUE(IsQuietUtf8(hostile.err));

  // Each place a command-line text is quoted: the amount, a code, an extra argument, an unknown
  // option and a --via value. Each message must escape the sequence and stay under 300 bytes, even
  // with 10000 digits after it.
  for (const std::vector<std::string>& args : {
           std::vector<std::string>{"\x1b[2J\xff", "EUR", "FRF"},
           std::vector<std::string>{"1", "\x1b[2J", "FRF"},
           std::vector<std::string>{"1", "EUR", "FRF", "\x1b[2J" + std::string(10000, '9')},
           std::vector<std::string>{"--\x1b[2J", "1", "EUR", "FRF"},
           std::vector<std::string>{"--via=\x1b[2J", "1", "DEM", "FRF"},
       }) {
    ProgramRun run = RunConvert(args, kFr);
    EXPECT_TRUE(IsQuietUtf8(run.err)) << run.err;
    EXPECT_LT(run.err.size(), 300u);
    EXPECT_NE(run.err.find("\\x1b[2J"), std::string::npos) << run.err;
  }
}

TEST(KolvaneConvert, StreamOfGoodLinesExitsZero) {
  // Under --plain, en_US's own separators give the same form. 100 DEM through the euro at 3
  // decimals gives 335.38, and 0.5 gives 1.68.
  ProgramRun run = RunConvert({"--plain", "-", "DEM", "FRF", "--via", "3"}, kEn, "100\n0.5\n");
  EXPECT_EQ(run.out, "335.38\n1.68\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);

  // An empty stream writes nothing and still succeeds.
  ProgramRun empty = RunConvert({"-", "FRF"}, kFr, "");
  EXPECT_EQ(empty.out, "");
  EXPECT_EQ(empty.status, 0);
}

TEST(KolvaneConvert, AFailedWriteIsAFailure) {
  std::string input;
  // Each "6,56\n" is 5 bytes, so 100000 lines make 500000 bytes and force several buffer flushes.
  // /dev/full fails every write, and the expected error holds exactly one message, not one per
  // line.
  for (int i = 0; i < 100000; ++i) input += "1\n";  // more than one output buffer
  ProgramRun run = RunConvert({"-", "EUR", "FRF"}, kFr, input, "/dev/full");
  EXPECT_EQ(run.err, "kolvane-convert : impossible d'écrire sur la sortie standard\n");
  EXPECT_EQ(run.status, 1);
}

// No locale field: every usage case runs under fr_FR.
struct UsageCase {
  const char* rule;
  std::vector<std::string> args;
  std::string message;
};

TEST(KolvaneConvert, UsageErrorsExitTwoAndConvertNothing) {
  // An abbreviation is taken only when it matches one option, as --prec does above. --l matches
  // three, and the message names them all.
  const UsageCase cases[] = {
      {"unknown option", {"--round", "1", "EUR", "FRF"}, "option inconnue : '--round'"},
      {"ambiguous abbreviation",
       {"--l", "1", "EUR", "FRF"},
       "option ambiguë : '--l' (--list, --legal ou --line-buffered)"},
      {"--via below 3", {"--via", "2", "1", "DEM", "FRF"}, "de 3 à 18, pas '2'"},
      {"--via not a number", {"--via=x", "1", "DEM", "FRF"}, "pas 'x'"},
      {"--via without its value", {"1", "DEM", "FRF", "--via"}, "--via attend"},
      {"unknown code", {"1", "EUR", "XEU"}, "monnaie inconnue : 'XEU'"},
      {"unknown source code", {"1", "FRG"}, "monnaie inconnue : 'FRG'"},
      {"euro needs a target", {"1", "EUR"}, "monnaie d'arrivée"},
      {"missing arguments", {"1"}, "il manque"},
      {"too many arguments", {"1", "EUR", "FRF", "DEM"}, "argument en trop : 'DEM'"},
      {"two roundings", {"--precise", "--legal", "1", "EUR", "FRF"}, "ne vont pas ensemble"},
      {"--list takes nothing else", {"--list", "FRF"}, "--list"},
  };
  for (const UsageCase& c : cases) {
    SCOPED_TRACE(c.rule);
    // Each must leave standard output empty, name the fault and point to --help, with status 2.
    ExpectUsageRefusal(RunConvert(c.args, kFr), c.message);
  }
}

TEST(KolvaneConvert, ListsEveryCurrency) {
  ProgramRun run = RunConvert({"--list"}, kFr);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  std::vector<std::string> lines;
  // Splits at each newline; a last text without one would not become a line.
  for (std::size_t at = 0, end; (end = run.out.find('\n', at)) != std::string::npos; at = end + 1) {
    lines.push_back(run.out.substr(at, end - at));
  }
  ASSERT_GT(lines.size(), 23u);  // a header and 21 currencies, then the price series
  EXPECT_EQ(lines[22], "");
  EXPECT_EQ(lines[0], "Code  Monnaie               Taux pour 1 EUR  Année  Décimales");
  // Under fr_FR the rate takes a decimal comma. Each rate shown has six significant digits,
  // trailing zeros kept, as in 340,750 and 0,429300.
  EXPECT_EQ(lines[1], "FRF   Franc français        6,55957          1999   2");
  EXPECT_EQ(lines[3], "BEF   Franc belge           40,3399          1999   0");
  EXPECT_EQ(lines[8], "GRD   Drachme grecque       340,750          2001   2");
  EXPECT_EQ(lines[15], "MTL   Lire maltaise         0,429300         2008   2");
  EXPECT_EQ(lines[21], "BGN   Lev bulgare           1,95583          2026   2");

  // --plain switches the list to a decimal point too, even when given after --list.
  ProgramRun plain = RunConvert({"--list", "--plain"}, kFr);
  EXPECT_NE(plain.out.find("HRK   Kuna croate           7.53450          2023   2\n"),
            std::string::npos);
}

TEST(KolvaneConvert, HelpAndVersion) {
  ProgramRun help = RunConvert({"--help"}, kFr);
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Usage : kolvane-convert [OPTION]... MONTANT DE [VERS]\n"));
  // Each of these options must appear somewhere in the help text, not necessarily as an entry.
  for (const char* option : {"--precise", "--legal", "--via N", "--plain", "--list"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
  ProgramRun version = RunConvert({"--version"}, kFr);
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(version.out.starts_with("kolvane-convert (Kolvane) ")) << version.out;
}

// The manual page is made from --help (help2man): an option is an entry of its own only when
// its description follows it on its line after two spaces, and an example is a command after
// "  $ " (written as it stands, in a fixed-width font), its answer, if any, on the next line,
// indented alike for every example.
TEST(KolvaneConvert, HelpIsLaidOutForItsManualPage) {
  const std::string help = RunConvert({"--help"}, kFr).out;
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = help.find('\n', at)) != std::string::npos; at = end + 1) {
    lines.push_back(help.substr(at, end - at));
  }
  // "  --via N   text", "  -h, --help   text": the option's words, two blanks, its text.
  auto is_entry = [](std::string_view line) {
    if (!line.starts_with("  -")) return false;
    const std::size_t gap = line.find("  ", 2);
    if (gap == std::string_view::npos || line.find_first_not_of(' ', gap) == line.npos) {
      return false;
    }
    for (std::size_t at = 2; at < gap;) {
      const std::size_t end = std::min(line.find(' ', at), gap);
      const std::string_view word = line.substr(at, end - at);
      if (!word.starts_with('-') && !(word.size() == 1 && word[0] >= 'A' && word[0] <= 'Z')) {
        return false;
      }
      at = end + 1;
    }
    return true;
  };
  auto is_continued = [](std::string_view line) {
    // A wrapped description is indented at least ten columns and is not blank.
    return line.find_first_not_of(' ') >= 10 && line.find_first_not_of(' ') != line.npos;
  };
  // Each unindented line is a heading that sets the part; only lines under "Options :" and
  // "Exemples :" are checked.
  enum { kOther, kOptions, kExamples } part = kOther;
  int options = 0, examples = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.empty()) continue;
    if (!line.starts_with(" ")) {
      part = line == "Options :" ? kOptions : line == "Exemples :" ? kExamples : kOther;
    } else if (part == kOptions) {
      const bool entry = is_entry(line);
      EXPECT_TRUE(entry || is_continued(line)) << line;
      options += entry;
    } else if (part == kExamples) {
      const bool command = line.starts_with("  $ kolvane-convert ");
      // An answer has four blanks and then text, directly under a command; a line indented by five
      // or more blanks is neither and fails.
      const bool answer = line.starts_with("    ") && line[4] != ' ' &&
                          lines[i - 1].starts_with("  $ kolvane-convert ");
      EXPECT_TRUE(command || answer) << line;
      examples += command;
    }
  }
  // Exactly 19 entries, so adding or removing an option in --help means changing this count.
  EXPECT_EQ(options, 19);
  EXPECT_GE(examples, 10);
}

}  // namespace
}  // namespace kolvane::testing
