/*
 * Tests TextToIntDef, which accepts leading spaces, an optional sign and decimal digits, or a hex
 * prefix ($, x, X, 0x, 0X) with up to eight hex digits, and gives the default for anything else or
 * anything outside 32 bits. IntToText writes plain decimal, and its output must read back.
 */
#include "settings/integer_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace kolvane {
namespace {

struct IntCase {
  const char* rule;
  const char* text;
  std::int32_t expected;
};

// No valid text in the table reads as 77, so every fallback stands out from a real result.
constexpr std::int32_t kDefault = 77;

// Rules the table pins down: only spaces count as leading blanks, so a tab fails; hex digits are
// read as a 32-bit pattern, so $FFFFFFFF is -1; no sign may come before a hex prefix; any trailing
// character, a blank included, fails.
const IntCase kIntCases[] = {
    {"plain decimal", "42", 42},
    {"leading blanks", "   42", 42},
    {"plus sign", "+42", 42},
    {"minus sign", "-42", -42},
    {"leading zeros", "00000000000042", 42},
    {"zero", "0", 0},
    {"largest int32", "2147483647", 2147483647},
    {"smallest int32", "-2147483648", std::numeric_limits<std::int32_t>::min()},
    {"one past the largest", "2147483648", kDefault},
    {"one past the smallest", "-2147483649", kDefault},
    {"far out of range", "99999999999999999999", kDefault},
    {"dollar hex", "$FF", 255},
    {"x hex", "xff", 255},
    {"X hex", "X1a", 26},
    {"0x hex", "0x1F", 31},
    {"0X hex", "0X1f", 31},
    {"hex after blanks", "  $10", 16},
    {"eight F read as a pattern", "$FFFFFFFF", -1},
    {"sign bit pattern", "$80000000", std::numeric_limits<std::int32_t>::min()},
    {"largest hex", "$7FFFFFFF", 2147483647},
    {"nine hex digits", "$123456789", kDefault},
    {"prefix without digits", "$", kDefault},
    {"0x without digits", "0x", kDefault},
    {"sign before hex", "-$10", kDefault},
    {"plus before hex", "+0x10", kDefault},
    {"non-hex digit", "$1G", kDefault},
    {"trailing blank", "12 ", kDefault},
    {"trailing letter", "12a", kDefault},
    {"decimal point", "1.5", kDefault},
    {"empty", "", kDefault},
    {"blanks only", "  ", kDefault},
    {"sign alone", "-", kDefault},
    {"leading tab", "\t12", kDefault},
    {"blank after the sign", "- 12", kDefault},
};

TEST(TextToIntDef, ReadsDecimalOrHexElseGivesTheDefault) {
  for (const auto& c : kIntCases) {
    SCOPED_TRACE(c.rule);
    EXPECT_EQ(TextToIntDef(c.text, kDefault), c.expected);
  }
}

TEST(IntToText, PlainDecimal) {
  EXPECT_EQ(IntToText(0), "0");
  EXPECT_EQ(IntToText(1234567), "1234567");
  EXPECT_EQ(IntToText(-1), "-1");
  EXPECT_EQ(IntToText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
  EXPECT_EQ(IntToText(std::numeric_limits<std::int32_t>::max()), "2147483647");
  // The smallest int32 must read back even though its magnitude, 2147483648, is out of range as a
  // positive number.
  EXPECT_EQ(TextToIntDef(IntToText(std::numeric_limits<std::int32_t>::min()), 0),
            std::numeric_limits<std::int32_t>::min());
}

}  // namespace
}  // namespace kolvane
