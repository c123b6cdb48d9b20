/*
 * Tests formatting of exact decimal values that ReadNumber reads from text, under a comma decimal
 * separator and narrow no-break space groups. The cases cover the switch to general format from
 * 10^18 on, ties rounding away from zero, a carry into a new group, and a negative that loses its
 * sign on rounding to zero. They also check that DecimalOf turns an extended value into digits
 * that FormatNumber rounds the same way.
 */
#include "core/decimal_text.h"

#include <gtest/gtest.h>

#include <string>

#include "core/number_text.h"

namespace kolvane {
namespace {

constexpr Separators kFrench{U',', U'\u202F'};

// Dereferences without a check, so each text passed here must be one that ReadNumber accepts under
// default separators.
DecimalNumber Exact(const char* text) { return *ReadNumber(text, Separators{}); }

// The switch comes at magnitude 10^18 whatever the sign, while tiny values such as 1E-30 keep the
// fixed format.
TEST(NeedsGeneralFormat, FromTenToTheEighteenOn) {
  EXPECT_FALSE(NeedsGeneralFormat(Exact("0")));
  EXPECT_FALSE(NeedsGeneralFormat(Exact("999999999999999999.999")));
  EXPECT_FALSE(NeedsGeneralFormat(Exact("-999999999999999999")));
  EXPECT_TRUE(NeedsGeneralFormat(Exact("1E18")));
  EXPECT_TRUE(NeedsGeneralFormat(Exact("-1000000000000000000.5")));
  EXPECT_FALSE(NeedsGeneralFormat(Exact("1E-30")));
}

TEST(FormatNumber, WritesEveryDigitOfAnExactValue) {
  struct Case {
    const char* rule;
    const char* pattern;
    const char* value;
    const char* expected;
  };
  const Case cases[] = {
      {"20 significant digits in full", "###,##0.0000", "6559569999999993.4404",
       "6\u202F559\u202F569\u202F999\u202F999\u202F993,4404"},
      {"an exact tie goes away from zero", "###,##0.00", "2.675", "2,68"},
      {"a negative exact tie too", "0.00", "-0.125", "-0,13"},
      {"carry into a new group", "###,##0.00", "999.995", "1\u202F000,00"},
      {"a negative that rounds to zero loses its sign", "###,##0.00", "-0.001", "0,00"},
      {"18 integer digits in full", "0.00", "999999999999999999.994", "999999999999999999,99"},
      {"a carry to 10^18 takes the general format", "###,##0.00", "999999999999999999.995", "1E18"},
      {"beyond 18 integer digits: 15 significant digits", "0.0000", "1234567890123456789.5",
       "1,23456789012346E18"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    EXPECT_EQ(FormatNumber(c.pattern, Exact(c.value), kFrench), c.expected);
  }
}

TEST(DecimalOf, IsTheOneReductionOfFormatNumber) {
  // 0.125 - 2^-67: its 18 digits already read 0.125, which the cut then carries.
  const Extended below_tie = 0x1.fffffffffffffffep-4L;
  // Both calls must give the same text, so the extended overload rounds as DecimalOf followed by
  // the cut does.
  EXPECT_EQ(FormatNumber("0.00", DecimalOf(below_tie), kFrench), "0,13");
  EXPECT_EQ(FormatNumber("0.00", below_tie, kFrench), "0,13");
  // Ties at the 19th digit go to even, as printf rounds.
  EXPECT_EQ(DecimalOf(100000000000000001.5L).Digits(), "100000000000000002");
  EXPECT_TRUE(DecimalOf(-0.0L).IsZero());
  EXPECT_FALSE(DecimalOf(-0.0L).IsNegative());
}

}  // namespace
}  // namespace kolvane
