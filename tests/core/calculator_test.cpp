/*
 * Drives Calculator through key strings and checks its display and value. PressAll maps each
 * character through CalcKeyOfChar, with "s" and "b" standing for the sign and backspace keys, so a
 * case reads as the keys a user would type. The tables pin down left-to-right evaluation, the
 * percent rules, the 18-digit entry limit and the error texts; the other tests show how Start and
 * Accept join the calculator to a field's value.
 */
#include "core/calculator.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace kolvane {
namespace {

const Separators kFrench{U',', U'\u202F'};
const Separators kEnglish{U'.', U','};

// Presses the keys of `keys`, one character each: what CalcKeyOfChar reads, plus "s" for
// the sign key and "b" for backspace. Blanks are only for reading.
void PressAll(Calculator& calc, std::string_view keys, const Separators& seps) {
  // "s" and "b" are caught before CalcKeyOfChar, so those two characters never reach it; a
  // character with no key fails the ASSERT, which leaves only PressAll, not the calling test.
  for (const char c : keys) {
    if (c == ' ') continue;
    if (c == 's') {
      calc.Press(CalcKey::kSign);
    } else if (c == 'b') {
      calc.Press(CalcKey::kBackspace);
    } else {
      const auto key = CalcKeyOfChar(static_cast<char32_t>(c), seps);
      ASSERT_TRUE(key) << "no key for " << c;
      calc.Press(*key);
    }
  }
}

struct KeyCase {
  const char* rule;
  const char* keys;
  const char* display;
};

// Worked cases: "200 + 10 %" adds 10 % of 200, giving 220; "50 / 10 %" divides by 0.1, giving 500;
// "5 + s =" takes −5 as the right operand, so 5 + (−5) = 0.
const KeyCase kKeyCases[] = {
    {"addition", "12 + 3 =", "15"},
    {"the second operand shows while typed", "12 + 3", "3"},
    {"an operator shows the left operand", "12 +", "12"},
    {"left to right, no precedence", "2 + 3 x 4 =", "20"},
    {"equals without a new operand repeats the left one", "2 + =", "4"},
    {"an operator replaces the one just pressed", "5 + x 2 =", "10"},
    {"subtraction into negatives", "3 - 5 =", "-2"},
    {"division in general format", "1 / 3 =", "0,333333333333333"},
    {"15 digits hide the binary error", "0,1 + 0,2 =", "0,3"},
    {"percentage of a product", "2 x 3 %", "0,06"},
    {"percentage added", "200 + 10 %", "220"},
    {"percentage taken off", "200 - 10 %", "180"},
    {"division by a percentage", "50 / 10 %", "500"},
    {"percent alone divides by 100", "50 %", "0,5"},
    {"percent completes the operation", "2 x 3 % + 1 =", "1,06"},
    {"sign of the entry", "5 s", "-5"},
    {"sign twice", "5 s s", "5"},
    {"sign before the digits of a fraction", "0 , s 5", "-0,5"},
    {"sign of a result", "12 + 3 = s", "-15"},
    {"sign of the left operand as the right one", "5 + s =", "0"},
    {"backspace takes back a digit", "123 b", "12"},
    {"backspace takes back the separator", "1,5 b", "1,"},
    {"backspace of the last digit leaves 0", "7 b", "0"},
    {"backspace of a negative leaves 0", "5 s b", "0"},
    {"backspace leaves a result alone", "12 + 3 = b", "15"},
    {"one separator only", "1,,5", "1,5"},
    {"a separator first reads 0,", ",5", "0,5"},
    {"leading zeros dropped", "007", "7"},
    {"trailing separator shows while typing", "12,", "12,"},
    {"point and comma are both the separator", "1.5 + 1,5 =", "3"},
    {"digits beyond eighteen are ignored", "12345678901234567890", "123456789012345678"},
    {"division by zero", "7 / 0 =", "Division par zéro"},
    {"keys are ignored after an error", "7 / 0 = 5 + 1 =", "Division par zéro"},
    {"clear ends the error", "7 / 0 = C", "0"},
    {"clear forgets the pending operation", "7 + C 2 =", "2"},
    {"overflow", "999999999999999999 x = x = x = x = x = x = x = x = x =", "Capacité dépassée"},
};

TEST(Calculator, KeySequences) {
  for (const auto& c : kKeyCases) {
    SCOPED_TRACE(std::string(c.rule) + ": " + c.keys);
    // A new calculator for each case, so no entry, pending operation or error carries over from
    // the case before.
    Calculator calc(kFrench);
    PressAll(calc, c.keys, kFrench);
    EXPECT_EQ(calc.Display(), c.display);
  }
}

TEST(Calculator, StartsFromTheFieldsValue) {
  Calculator calc(kFrench);
  calc.Start(5.125L);
  EXPECT_EQ(calc.Display(), "5,125");
  PressAll(calc, "+ 1 =", kFrench);
  EXPECT_EQ(calc.Value(), 6.125L);
  // A digit replaces the value it started with.
  calc.Start(5);
  PressAll(calc, "7", kFrench);
  EXPECT_EQ(calc.Display(), "7");
  EXPECT_EQ(calc.Value(), 7);
}

TEST(Calculator, AcceptCompletesThePendingOperation) {
  Calculator calc(kFrench);
  PressAll(calc, "12 + 3", kFrench);
  // Accept finishes the pending 12 + 3, returns 15 and shows it.
  EXPECT_EQ(calc.Accept(), 15);
  EXPECT_EQ(calc.Display(), "15");
  calc.Start(0);
  PressAll(calc, "2,5 s", kFrench);
  EXPECT_EQ(calc.Accept(), -2.5L);
}

TEST(Calculator, AcceptGivesNothingAfterAnError) {
  Calculator calc(kFrench);
  // The division by zero is only carried out by Accept: Failed is false before it and true after,
  // and a second Accept still gives nothing.
  PressAll(calc, "7 / 0", kFrench);
  EXPECT_FALSE(calc.Failed());
  EXPECT_EQ(calc.Accept(), std::nullopt);
  EXPECT_TRUE(calc.Failed());
  EXPECT_EQ(calc.Display(), "Division par zéro");
  EXPECT_EQ(calc.Accept(), std::nullopt);
}

TEST(Calculator, ShowsTheUsersDecimalSeparator) {
  Calculator calc(kEnglish);
  // The comma typed here is still the decimal key, as in French, but the display writes the
  // locale's ".".
  PressAll(calc, "1,5", kEnglish);
  EXPECT_EQ(calc.Display(), "1.5");
  PressAll(calc, "/ 4 =", kEnglish);
  EXPECT_EQ(calc.Display(), "0.375");
}

TEST(CalcKeyOfChar, OperatorsAndSeparators) {
  EXPECT_EQ(CalcKeyOfChar(U'*', kFrench), CalcKey::kMultiply);
  EXPECT_EQ(CalcKeyOfChar(U'X', kFrench), CalcKey::kMultiply);
  EXPECT_EQ(CalcKeyOfChar(U':', kFrench), CalcKey::kDivide);
  EXPECT_EQ(CalcKeyOfChar(U'9', kFrench), CalcKey::kDigit9);
  // The decimal key follows the locale's own decimal character, here "?"; the group character "~"
  // gets no key.
  EXPECT_EQ(CalcKeyOfChar(U'?', Separators{U'?', U'~'}), CalcKey::kDecimal);
  for (const char32_t c : {U'a', U' ', U'\u202F', U'E', U'~'})
    EXPECT_EQ(CalcKeyOfChar(c, kFrench), std::nullopt) << static_cast<int>(c);
}

}  // namespace
}  // namespace kolvane
