/*
 * Tests Utf8SequenceLength, which measures the first UTF-8 sequence of a string and decodes its
 * code point, giving 0 when the text is empty or does not start with a well-formed sequence.
 */
#include "core/utf8.h"

#include <gtest/gtest.h>

namespace kolvane {
namespace {

TEST(Utf8SequenceLength, TakesWellFormedSequencesOnly) {
  struct Case {
    const char* rule;
    std::string_view text;
    std::size_t length;
    char32_t code;
  };
  const Case cases[] = {
      {"ASCII", "a€", 1, U'a'},
      {"two bytes", "é", 2, U'é'},
      {"three bytes", "€x", 3, U'€'},
      {"four bytes", "\xF0\x9F\x92\xB6", 4, U'\U0001F4B6'},
      {"the last code point", "\xF4\x8F\xBF\xBF", 4, U'\U0010FFFF'},
      {"empty", "", 0, 0},
      {"a stray continuation byte", "\x80", 0, 0},
      {"a cut sequence", "\xE2\x82", 0, 0},
      {"a continuation missing", "\xE2\x82x", 0, 0},
      {"an overlong slash", "\xC0\xAF", 0, 0},
      {"an overlong three bytes", "\xE0\x80\xAF", 0, 0},
      {"a surrogate", "\xED\xA0\x80", 0, 0},
      {"past U+10FFFF", "\xF4\x90\x80\x80", 0, 0},
      {"no lead byte", "\xFF", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    char32_t code = 0;
    // Only the first sequence is measured: "a€" gives 1.
    EXPECT_EQ(Utf8SequenceLength(c.text, code), c.length);
    // The code point is compared only on success; its value after a refusal is left unchecked.
    if (c.length != 0) {
      EXPECT_EQ(code, c.code);
    }
    // The overload without the code point must give the same length.
    EXPECT_EQ(Utf8SequenceLength(c.text), c.length);
  }
}

}  // namespace
}  // namespace kolvane
