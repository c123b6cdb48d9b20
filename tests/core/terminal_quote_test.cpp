// Outside text in a terminal message: cut short, and every byte a terminal acts on escaped.
#include "core/terminal_quote.h"

#include <gtest/gtest.h>

#include <string>

namespace kolvane::testing {
namespace {

// Escapes are written as a backslash, x and two lowercase hex digits, except tab, newline and
// carriage return, which take their letter forms; a backslash is doubled.
TEST(TerminalExcerpt, EscapesControlsAndBytesThatAreNotUtf8) {
  struct Case {
    const char* rule;
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain text stays", "1 234,5 €", "1 234,5 €"},
      {"empty", "", ""},
      {"escape and bell", "a\x1b[31mb\x07", "a\\x1b[31mb\\x07"},
      {"tab, newline, carriage return", "a\tb\nc\r", "a\\tb\\nc\\r"},
      {"NUL and DEL", std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
      {"a backslash cannot fake an escape", "\\x1b", "\\\\x1b"},
      {"a lone continuation byte", "\xff\x80z", "\\xff\\x80z"},
      {"a cut sequence", "\xe2\x82", "\\xe2\\x82"},
      {"an overlong form", "\xc0\xaf", "\\xc0\\xaf"},
      {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"past U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"a C1 control (CSI)",
       "\xc2\x9b"
       "2J",
       "\\xc2\\x9b"
       "2J"},
      {"U+00A0 is no control", "\xc2\xa0", "\xc2\xa0"},
      {"four-byte character", "\xf0\x9f\x92\xb6", "\xf0\x9f\x92\xb6"},
  };
  // The rule is printed with any failure, to tell the cases apart.
  for (const Case& c : cases) EXPECT_EQ(TerminalExcerpt(c.text), c.shown) << c.rule;
}

TEST(TerminalExcerpt, ShowsAtMostItsShareOfCharacters) {
  // Exactly kQuotedCharacters single-byte characters pass unchanged.
  const std::string sixty(kQuotedCharacters, '7');
  EXPECT_EQ(TerminalExcerpt(sixty), sixty);
  // One character more, and the excerpt keeps kQuotedCharacters of them and adds the ellipsis.
  EXPECT_EQ(TerminalExcerpt(sixty + "8"), sixty + "…");
  // Counted in characters, not bytes: a multi-byte character is never cut.
  std::string euros;
  for (std::size_t i = 0; i <= kQuotedCharacters; ++i) euros += "€";
  // Each "€" takes 3 bytes; dropping the last 3 bytes leaves kQuotedCharacters euros ahead of the
  // "…".
  EXPECT_EQ(TerminalExcerpt(euros), euros.substr(0, euros.size() - 3) + "…");
  // Each escaped byte becomes 4 characters of output, so the cap counts input characters: 4 per
  // kept character plus the 3 bytes of "…", however long the input.
  EXPECT_EQ(TerminalExcerpt(std::string(1 << 20, '\x1b')).size(), 4 * kQuotedCharacters + 3);
}

TEST(QuotedForTerminal, QuotesTheExcerpt) {
  EXPECT_EQ(QuotedForTerminal("abc"), "'abc'");
  // The quotes go around the already escaped excerpt.
  EXPECT_EQ(QuotedForTerminal("\x1b"), "'\\x1b'");
}

}  // namespace
}  // namespace kolvane::testing
