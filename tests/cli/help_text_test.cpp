// --help, --list and the README as a user reads them: lines that fit an 80-column terminal,
// and worked examples whose answers are the program's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/program_run.h"

namespace kolvane::testing {
namespace {

// The characters of `line` (UTF-8), as a terminal's columns count them.
std::size_t Columns(const std::string& line) {
  std::size_t columns = 0;
  for (unsigned char c : line) columns += (c & 0xC0) != 0x80;
  return columns;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// `text`'s words, split at spaces.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// `text` with each narrow no-break space written as a space.
std::string Spaced(std::string text) {
  for (std::size_t at; (at = text.find("\u202F")) != std::string::npos;) text.replace(at, 3, " ");
  return text;
}

TEST(KolvaneConvertHelp, HelpAndListFitIn80Columns) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"--list"}, {"--plain", "--list"}}) {
    for (const std::string locale : {"fr_FR.UTF-8", "en_US.UTF-8"}) {
      const ProgramRun run = RunConvert(args, locale);
      ASSERT_EQ(run.status, 0);
      std::size_t widest = 0;
      for (const std::string& line : Lines(run.out)) {
        widest = std::max(widest, Columns(line));
        EXPECT_LE(Columns(line), 80u) << args.back() << " under " << locale << ": " << line;
      }
      // Characters, not bytes: the accented lines are wider in bytes.
      EXPECT_GT(widest, 70u) << args.back();
    }
  }
}

// Every worked example of --help ("  $ kolvane-convert ARGS" then its answer, "N money de
// YEAR") is answered so by the program.
TEST(KolvaneConvertHelp, TheHelpsExamplesAreTheProgramsAnswers) {
  const std::vector<std::string> lines = Lines(RunConvert({"--help"}, "fr_FR.UTF-8").out);
  const std::string prompt = "  $ kolvane-convert ";
  int answered = 0;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (!lines[i].starts_with(prompt) || !lines[i + 1].starts_with("    ")) continue;
    const std::vector<std::string> args = Words(lines[i].substr(prompt.size()));
    const std::string answer = lines[i + 1].substr(4);
    const ProgramRun run = RunConvert(args, "fr_FR.UTF-8");
    ASSERT_EQ(run.status, 0) << lines[i] << run.err;
    ASSERT_FALSE(run.out.empty());
    // The figure, grouped by narrow no-break spaces as fr_FR groups it, then its money.
    EXPECT_EQ(answer.substr(0, answer.find(' ')) + "\n", run.out) << lines[i];
    ++answered;
  }
  EXPECT_GE(answered, 10);
}

// The README's examples of the worth of old amounts ("kolvane-convert ARGS  # RESULT (...)")
// are the program's answers under fr_FR.
TEST(KolvaneConvertHelp, TheReadmesExamplesAreTheProgramsAnswers) {
  std::ifstream file(KOLVANE_README);
  ASSERT_TRUE(file) << KOLVANE_README;
  bool in_section = false;
  int answered = 0;
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with("### ")) in_section = line.find("worth today") != std::string::npos;
    const std::size_t command = line.find("    kolvane-convert ");
    const std::size_t comment = line.find("# ");
    if (!in_section || command != 0 || comment == std::string::npos) continue;
    const std::string result = line.substr(comment + 2, line.find(" (", comment) - comment - 2);
    if (result.empty() ||
        !(std::isdigit(static_cast<unsigned char>(result[0])) || result[0] == '-'))
      continue;
    std::vector<std::string> args = Words(line.substr(4, comment - 4));
    args.erase(args.begin());
    const ProgramRun run = RunConvert(args, "fr_FR.UTF-8");
    EXPECT_EQ(run.status, 0) << line << run.err;
    EXPECT_EQ(Spaced(run.out), result + "\n") << line;
    ++answered;
  }
  EXPECT_GE(answered, 10);
}

}  // namespace
}  // namespace kolvane::testing
