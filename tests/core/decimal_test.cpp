/*
 * Tests exact decimal arithmetic on DecimalNumber, held as a sign, a digit string and a
 * power-of-ten exponent. Show prints a value as digits and exponent, "0" for zero and "none" for
 * no result. RoundedRatio computes amount × times ÷ over and rounds it to a number of decimals,
 * half away from zero, folding trailing zeros into the exponent, and gives nothing for a zero
 * divisor; DecimalOf turns a long double into decimal digits.
 */
#include "core/decimal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/decimal_text.h"

namespace kolvane {
namespace {

DecimalNumber Dec(bool negative, const char* digits, int exponent) {
  return DecimalNumber::FromDigits(negative, digits, exponent);
}

std::string Show(const std::optional<DecimalNumber>& d) {
  if (!d) return "none";
  if (d->IsZero()) return "0";
  return (d->IsNegative() ? "-" : "") + d->Digits() + "e" + std::to_string(d->Exponent());
}

TEST(RoundedRatio, RoundsHalfAwayFromZeroOnExactIntegers) {
  struct Case {
    const char* rule;
    DecimalNumber amount, times, over;
    int decimals;
    const char* expected;
  };
  const DecimalNumber one = DecimalOne();
  // 655957 × 10^-5 = 6.55957, the franc's rate.
  const DecimalNumber franc = Dec(false, "655957", -5);
  // Worked cases: 500 × 6.55957 = 3279.785 ties and goes up to 3279.79; 10.79 ÷ 3.4528 = 3.125
  // ties to 3.13; 1000 × 6.55957 = 6559.57 at four decimals folds its zeros into 655957e-2.
  const Case cases[] = {
      {"tie goes up", Dec(false, "5", 2), franc, one, 2, "327979e-2"},
      {"negative tie goes down", Dec(true, "5", 2), franc, one, 2, "-327979e-2"},
      {"quotient below the tie", Dec(false, "1", 2), one, franc, 4, "152449e-4"},
      {"exact tie in a quotient", Dec(false, "1079", -2), one, Dec(false, "34528", -4), 2,
       "313e-2"},
      {"trailing zeros folded", Dec(false, "1", 3), franc, one, 4, "655957e-2"},
      {"rounds to zero", Dec(false, "1", -7), franc, one, 2, "0"},
      {"denominator past 128 bits", Dec(false, "1", -60), one, franc, 4, "0"},
      {"signs of both operands", Dec(true, "2", 0), Dec(true, "3", 0), one, 0, "6e0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Show(RoundedRatio(c.amount, c.times, c.over, c.decimals)), c.expected) << c.rule;
  }
}

TEST(RoundedRatio, HasNoLimitButAZeroDivisor) {
  const DecimalNumber one = DecimalOne();
  const DecimalNumber franc = Dec(false, "655957", -5);
  EXPECT_FALSE(RoundedRatio(one, one, DecimalNumber{}, 2)) << "division by zero";
  EXPECT_EQ(Show(RoundedRatio(Dec(false, "1", 60), franc, one, 2)), "655957e55") << "10^60";
  // 12345678901234567890 ÷ 6.55957 keeps all 21 digits of the quotient, past what 64 bits hold.
  EXPECT_EQ(Show(RoundedRatio(Dec(false, "12345678901234567890", 0), one, franc, 2)),
            "188208661562184226862e-2")
      << "20 digits";
  EXPECT_EQ(Show(RoundedRatio(Dec(true, "99999999999999999999", 0),
                              Dec(false, "99999999999999999999", 0), one, 0)),
            "-9999999999999999999800000000000000000001e0")
      << "a product past 128 bits";
  // Exponents of −3000 on both sides still give exactly 5.
  EXPECT_EQ(Show(RoundedRatio(Dec(false, "5", -3000), one, Dec(false, "1", -3000), 0)), "5e0")
      << "tiny operands";
}

TEST(DecimalOf, RecoversTheShortDecimalOfARate) {
  EXPECT_EQ(Show(DecimalOf(6.55957L)), "655957e-5");
  EXPECT_EQ(Show(DecimalOf(0.787564L)), "787564e-6");
  EXPECT_EQ(Show(DecimalOf(-340.75L)), "-34075e-2");
  // A float rate widened to long double keeps the float's error, so its digits are
  // 6.5595698356628418, not 6.55957.
  EXPECT_EQ(Show(DecimalOf(static_cast<long double>(6.55957f))), "65595698356628418e-16");
  EXPECT_EQ(Show(DecimalOf(0)), "0");
}

}  // namespace
}  // namespace kolvane
