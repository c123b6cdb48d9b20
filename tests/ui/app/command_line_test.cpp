// The window's command line: --help and --version before the toolkit, then nothing else.
#include "ui/app/command_line.h"

#include <gtest/gtest.h>

namespace kolvane::testing {
namespace {

// AnswerInformationOptions answers only --help/-h and --version/-V, and -platform with its value
// may come before them. In "-V stray", the word after -V is not checked, and the version is still
// printed. Every answer exits with 0 and writes nothing on err.
TEST(CommandLine, HelpAndVersionAreAnsweredAmongTheToolkitsOptions) {
  const struct {
    QStringList arguments;
    const char* starts;
  } cases[] = {
      {{"kolvane", "--help"}, "Usage : kolvane [OPTION]"},
      {{"kolvane", "-h"}, "Usage : kolvane [OPTION]"},
      {{"kolvane", "-platform", "xcb", "--version"}, "kolvane (Kolvane) 4.0.0\n"},
      {{"kolvane", "-V", "stray"}, "kolvane (Kolvane) 4.0.0\n"},
  };
  for (const auto& c : cases) {
    const auto answer = AnswerInformationOptions(c.arguments);
    ASSERT_TRUE(answer) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(answer->exit_code, 0);
    // rfind from position 0 can match only at index 0, so this checks that out begins with the
    // expected text.
    EXPECT_EQ(answer->out.rfind(c.starts, 0), 0u) << answer->out;
    EXPECT_TRUE(answer->err.empty());
  }
  // Anything else starts the window, with the toolkit's options still to be taken.
  EXPECT_FALSE(AnswerInformationOptions({"kolvane"}));
  // Options the toolkit takes, with their values, are neither answered nor refused here.
  EXPECT_FALSE(AnswerInformationOptions({"kolvane", "-platform", "offscreen", "-style", "x"}));
}

// Words starting with a dash are refused as unknown options, and other words as unexpected
// arguments. A control character is shown escaped, as "\x1b" for ESC. A 70-character word is cut
// to its first 60 characters followed by "…".
TEST(CommandLine, WhatIsLeftAfterTheToolkitIsRefusedInFrench) {
  const struct {
    QStringList arguments;
    std::string message;
  } cases[] = {
      {{"kolvane", "--bogus"}, "kolvane : option inconnue : '--bogus'\n"},
      {{"kolvane", "-x"}, "kolvane : option inconnue : '-x'\n"},
      {{"kolvane", "montant"}, "kolvane : argument inattendu : 'montant'\n"},
      {{"kolvane", "\x1b[2J"}, "kolvane : argument inattendu : '\\x1b[2J'\n"},
      {{"kolvane", QString(70, 'a')},
       "kolvane : argument inattendu : '" + std::string(60, 'a') + "…'\n"},
  };
  for (const auto& c : cases) {
    const auto answer = CheckArguments(c.arguments);
    ASSERT_TRUE(answer) << c.message;
    EXPECT_EQ(answer->exit_code, 2);
    // Each refusal exits with 2 and adds the --help hint line after its own message.
    EXPECT_EQ(answer->err, c.message + "Pour en savoir plus : kolvane --help\n");
    EXPECT_TRUE(answer->out.empty());
  }
  // The program name alone is accepted.
  EXPECT_FALSE(CheckArguments({"kolvane"}));
}

}  // namespace
}  // namespace kolvane::testing
