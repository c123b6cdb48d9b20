/*
 * Tests both directions between an Extended value and a calculator field's text. CalcValueText
 * writes at most two decimals without trailing zeros, groups digits on request and switches to a
 * general format for huge values. CalcEditValue reads text back under given separators, accepting
 * grouped text and the point form, and throws EConvertError on bad text. IsCalcEditEntry is
 * checked apart, as the test of what may stand in the field while a number is being typed.
 */
#include "form/calc_value_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kolvane {
namespace {

// Each Separators pair is the decimal separator, then the group separator. The German and English
// pairs swap the same two characters, so one text reads as different numbers under them.
const Separators kFrench{U',', U'\u202F'};
const Separators kGerman{U',', U'.'};
const Separators kEnglish{U'.', U','};

struct ValueCase {
  const char* rule;
  Extended value;
  const char* french;          // ungrouped, under kFrench
  const char* french_grouped;  // grouped, under kFrench
  const char* english_grouped;
};

// In the carry case, 999.995 rounds half away from zero to 1000.00. The trailing zeros and the
// separator then go, and the grouped form gains a new group: 1 000. The literal 2.675 lies just
// below the tie, so it writes 2,67. Zero of either sign writes nothing, yet 0.001, which rounds to
// zero, still writes 0.
const ValueCase kValueCases[] = {
    {"zero is empty", 0, "", "", ""},
    {"negative zero is empty", -0.0L, "", "", ""},
    {"integer without separator", 5, "5", "5", "5"},
    {"one decimal", 5.5, "5,5", "5,5", "5.5"},
    {"exact tie goes away from zero", 5.125, "5,13", "5,13", "5.13"},
    {"negative keeps its sign", -2.5, "-2,5", "-2,5", "-2.5"},
    {"cut at two decimals, grouped when asked", 1234567.891, "1234567,89", "1\u202F234\u202F567,89",
     "1,234,567.89"},
    {"integer zeros stay", 100, "100", "100", "100"},
    {"carry into a new group", 999.995, "1000", "1\u202F000", "1,000"},
    {"double just below the tie", 2.675, "2,67", "2,67", "2.67"},
    {"negative tie", -0.005, "-0,01", "-0,01", "-0.01"},
    {"a value that rounds to zero is no empty text", 0.001, "0", "0", "0"},
    {"10^18 in general format", 1e18, "1E18", "1E18", "1E18"},
    {"general format keeps its decimals", 1.5e20L, "1,5E20", "1,5E20", "1.5E20"},
};

TEST(CalcValueText, AtMostTwoDecimalsWithoutTrailingZeros) {
  for (const auto& c : kValueCases) {
    SCOPED_TRACE(c.rule);
    // Each case is checked three times: ungrouped French, grouped French and grouped English. So a
    // case shows both which decimal separator is used and where the groups fall.
    EXPECT_EQ(CalcValueText(c.value, kFrench), c.french);
    EXPECT_EQ(CalcValueText(c.value, kFrench, true), c.french_grouped);
    EXPECT_EQ(CalcValueText(c.value, kEnglish, true), c.english_grouped);
  }
}

// Past 10^14 the 18 significant digits FormatNumber keeps reach only the thousandths, and the
// cent is cut from them: the value nearest "401000139312046,64448888888886" (a fuzzer's find)
// is 401000139312046.6445007..., 401000139312046.645 at 18 digits, written ",65" as
// FormatNumber writes it, 0.0055 above the value.
TEST(CalcValueText, CutsTheCentFromTheEighteenDigitsAsFormatNumberDoes) {
  const Separators arabic{U'\u066B', U'\u066C'};
  const Extended value = CalcEditValue("401000139312046,64448888888886", arabic);
  EXPECT_GT(value - 401000139312046, 0.6445L);  // beyond the tie by 7e-7
  const std::string written = CalcValueText(value, arabic);
  EXPECT_EQ(written, "401000139312046\u066B65");
  // The written text must equal FormatNumber with the pattern 0.00 character for character, even
  // where that puts it more than half a cent from the value.
  EXPECT_EQ(written, FormatNumber("0.00", value, arabic));
  // Read back, the written text lies more than half a cent but less than 0.0055 above the value:
  // the gap the 18-digit cut leaves.
  const Extended again = CalcEditValue(written, arabic);
  EXPECT_GT(again - value, 0.005L);
  EXPECT_LT(again - value, 0.0055L);

  // Below 10^14 four decimals remain, and the text stays within half a cent of the value.
  const Extended smaller = CalcEditValue("40100013931204,6444888", kFrench);
  EXPECT_EQ(CalcValueText(smaller, kFrench), "40100013931204,64");
}

struct SetTextCase {
  const char* rule;
  Separators seps;
  const char* text;
  Extended value;
};

// A typed point becomes the decimal separator only where the point is not the group separator.
// Under kFrench, 6559.57 reads as 6559,57. Under kGerman the point is a group, so 12.5 reads 125;
// under kEnglish the comma is a group, so 12,5 reads 125.
const SetTextCase kSetTextCases[] = {
    {"fr: grouped result", kFrench, "6\u202F559,57", 6559.57L},
    {"fr: point turned into the comma", kFrench, "6559.57", 6559.57L},
    {"fr: comma form", kFrench, "1,5", 1.5L},
    {"fr: trailing blanks dropped", kFrench, "12,5  ", 12.5L},
    {"fr: blanks only read as zero", kFrench, "   ", 0},
    {"fr: lone point reads as zero", kFrench, ".", 0},
    {"de: grouped result", kGerman, "6.559,57", 6559.57L},
    {"de: points are groups", kGerman, "1.234.567", 1234567},
    {"de: point form loses its point", kGerman, "12.5", 125},
    {"de: comma form", kGerman, "12,5", 12.5L},
    {"en: grouped result", kEnglish, "6,559.57", 6559.57L},
    {"en: comma is a group", kEnglish, "12,5", 125},
    {"en: point form", kEnglish, "12.5", 12.5L},
    {"en: leading blanks and sign", kEnglish, "  -3", -3},
};

TEST(CalcEditValue, ReadsGroupedAndBothSeparatorForms) {
  for (const auto& c : kSetTextCases) {
    SCOPED_TRACE(c.rule);
    EXPECT_EQ(CalcEditValue(c.text, c.seps), c.value);
  }
}

// A lone minus gives negative zero. EXPECT_EQ finds -0 equal to 0, so signbit is what tells them
// apart.
TEST(CalcEditValue, EmptyReadsZeroAndLoneMinusNegativeZero) {
  for (const Separators& seps : {kFrench, kGerman, kEnglish}) {
    EXPECT_EQ(CalcEditValue("", seps), 0);
    const Extended minus = CalcEditValue("-", seps);
    EXPECT_EQ(minus, 0);
    EXPECT_TRUE(std::signbit(minus));
  }
}

struct BadTextCase {
  const char* rule;
  Separators seps;
  const char* text;
  const char* quoted;  // the text the message quotes: the mapped one
};

// The quoted text is the one after the point was mapped: under kFrench, 1.234,5 becomes 1,234,5
// with two commas. Trailing blanks are dropped before quoting. 1E5000 is refused, not read as an
// infinity.
const BadTextCase kBadTextCases[] = {
    {"fr: letters", kFrench, "abc", "abc"},
    {"fr: a plain blank is no group", kFrench, "1 234", "1 234"},
    {"fr: both forms give two commas", kFrench, "1.234,5", "1,234,5"},
    {"de: letters after the number", kGerman, "12,5 EUR", "12,5 EUR"},
    {"en: two points", kEnglish, "1.2.3", "1.2.3"},
    {"en: blanks before the sign only", kEnglish, "  - ", "  -"},
    {"en: beyond the extended range", kEnglish, "1E5000", "1E5000"},
};

TEST(CalcEditValue, ABadTextRaisesTheParseError) {
  for (const auto& c : kBadTextCases) {
    SCOPED_TRACE(c.rule);
    // Any other exception type escapes this catch and fails the test. The message must match
    // ConvertErrorMessage exactly.
    try {
      CalcEditValue(c.text, c.seps);
      ADD_FAILURE() << "accepted";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.what(), ConvertErrorMessage(c.quoted));
    }
  }
}

// Accepted entries are prefixes of a number: an optional leading minus, digits and at most one
// decimal separator. No exponent, blank or plus is allowed. The point is refused under kFrench but
// is the separator under kEnglish.
TEST(IsCalcEditEntry, SignDigitsAndOneSeparator) {
  for (const char* entry : {"", "-", ",", "-,", "-12,", "12,5", ",5", "007"})
    EXPECT_TRUE(IsCalcEditEntry(entry, kFrench)) << entry;
  for (const char* entry : {"1-", "--1", "+1", "1,2,3", "1E5", " 1", "1 ", "12.5", "a"})
    EXPECT_FALSE(IsCalcEditEntry(entry, kFrench)) << entry;
  EXPECT_TRUE(IsCalcEditEntry("12.5", kEnglish));
}

}  // namespace
}  // namespace kolvane
