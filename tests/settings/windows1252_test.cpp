/*
 * Checks the two conversions between UTF-8 text and Windows-1252 bytes: named pairs that must
 * convert both ways, a round trip over all 256 byte values, and the cases where a character or a
 * broken UTF-8 sequence has no byte and becomes a question mark.
 */
#include "settings/windows1252.h"

#include <gtest/gtest.h>

namespace kolvane {
namespace {

// `rule` is printed when a check fails, so the failing row is known.
struct EncodingCase {
  const char* rule;
  std::string text;   // UTF-8
  std::string bytes;  // Windows-1252
};

TEST(Windows1252, ConvertsBothWays) {
  const EncodingCase cases[] = {
      {"ASCII as it is", "Taux=6,55957", "Taux=6,55957"},
      {"euro sign is 0x80", "1€=6.55957 FrF", "1\x80=6.55957 FrF"},
      {"e grave is 0xE8", "Paramètres", "Param\xe8tres"},
      {"letters apart from Latin-1", "Œuvre š Ÿ", "\x8cuvre \x9a \x9f"},
      {"narrow no-break space has no byte", "1\u202f000", "1?000"},
      {"no-break space is 0xA0", "1\u00a0000",
       "1\xa0"
       "000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToWindows1252(c.text), c.bytes) << c.rule;
    // A '?' stands for a lost character, so converting back cannot give the text again; only
    // lossless rows are checked the other way.
    if (c.bytes.find('?') == std::string::npos) {
      EXPECT_EQ(Windows1252ToUtf8(c.bytes), c.text) << c.rule;
    }
  }
}

TEST(Windows1252, EveryByteReadsAndWritesBackUnchanged) {
  std::string bytes;
  for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
  // Every byte, the undefined ones included, maps to some character, so reading all 256 and
  // writing them back must give the same bytes in order.
  const std::string text = Windows1252ToUtf8(bytes);
  EXPECT_EQ(Utf8ToWindows1252(text), bytes);
  // The bytes Windows-1252 leaves undefined read as the C1 controls, as on Windows.
  EXPECT_EQ(Windows1252ToUtf8("\x81\x8d\x8f\x90\x9d"), "\u0081\u008d\u008f\u0090\u009d");
}

TEST(Windows1252, WhatTheFileCannotHoldIsAQuestionMark) {
  const EncodingCase cases[] = {
      {"a letter Windows-1252 lacks", "Złoty", "Z?oty"},
      {"a character beyond the BMP", "a\U0001F4B6b", "a?b"},
      {"a stray continuation byte", "a\x80z", "a?z"},
      {"a truncated sequence at the end", "ab\xe2\x82", "ab??"},
      {"an overlong encoding", "a\xc0\xafz", "a??z"},
  };
  // Each bad byte gives its own '?': the truncated pair and the overlong pair each give two, while
  // one character beyond the BMP gives one.
  for (const auto& c : cases) EXPECT_EQ(Utf8ToWindows1252(c.text), c.bytes) << c.rule;
}

}  // namespace
}  // namespace kolvane
