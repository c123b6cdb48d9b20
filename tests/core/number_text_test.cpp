/*
 * Tests the number text routines under several separator sets: FormatNumber with grouping
 * patterns, NumberToText in general format, ParseNumber and its error, ReadNumber's canonical
 * decimal form, ToExtended's rounding, and Utf8. Each table is written once with canonical
 * separators, and Localize rewrites it for each format of a parameterized suite. One table thus
 * covers comma, point, blank, narrow space, absent and impossible separators. Parse cases that
 * need a point that is not the decimal separator, or a format with grouping, are skipped where the
 * format lacks that.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace kolvane {
namespace {

// Pairs a readable name with the separators, so each instantiation and each failure is labelled by
// that name.
struct SeparatorCase {
  const char* name;
  Separators seps;
};

// gtest finds this overload and prints a failing parameter by its name instead of its raw bytes.
void PrintTo(const SeparatorCase& c, std::ostream* os) { *os << c.name; }

// Each table below runs under every one of these formats. '?' and '~' are impossible
// separators: a pass under them proves the injected format is the one used.
const SeparatorCase kSeparatorCases[] = {
    {"CommaDecimalNarrowNbspGroups", {U',', U'\u202F'}},
    {"CommaDecimalBlankGroups", {U',', U' '}},
    {"PointDecimalCommaGroups", {U'.', U','}},
    {"ImpossibleSeparators", {U'?', U'~'}},
    {"NoGrouping", {U',', U'\0'}},
};

// Tables are written with "," for the decimal separator and "_" for the thousands
// separator; this puts the format's own separators in their place.
std::string Localize(std::string_view canonical, const Separators& seps) {
  std::string out;
  for (const char c : canonical) {
    // A canonical ',' becomes the decimal separator, which Utf8 may write as several bytes, for
    // example three for U+202F.
    if (c == ',') {
      out += Utf8(seps.decimal);
    } else if (c == '_') {
      // With no grouping the '_' is dropped, so "1_234,5" becomes "1234,5" under NoGrouping. A '.'
      // passes through unchanged, which the parse table relies on.
      if (seps.thousands != U'\0') out += Utf8(seps.thousands);
    } else {
      out += c;
    }
  }
  return out;
}

class NumberTextTest : public testing::TestWithParam<SeparatorCase> {
 protected:
  // The separators of the format this instance runs under.
  const Separators& seps() const { return GetParam().seps; }
};

// The last argument names each instantiated test after its SeparatorCase name.
INSTANTIATE_TEST_SUITE_P(Formats, NumberTextTest, testing::ValuesIn(kSeparatorCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct FormatCase {
  const char* rule;
  const char* pattern;
  Extended value;
  const char* expected;
};

// Values written without a suffix are doubles widened to extended, as the amounts are.
const FormatCase kFormatCases[] = {
    {"groups of three counted from the decimal point", "###,##0.00", 1234567.891, "1_234_567,89"},
    {"negative grouped, decimals padded", "###,##0.00", -1234.5, "-1_234,50"},
    {"tie at the cut goes away from zero", "###,##0.00", 0.125, "0,13"},
    {"double just below the tie rounds down", "###,##0.00", 2.675, "2,67"},
    {"carry runs into a new group", "###,##0.00", 999.995, "1_000,00"},
    {"negative that rounds to zero loses its sign", "###,##0.00", -0.001, "0,00"},
    {"negative tie goes away from zero", "###,##0.00", -0.005, "-0,01"},
    {"10^18 falls back to general format", "###,##0.00", 1e18, "1E18"},
    {"four decimals without grouping", "0.0000", 1234567.891, "1234567,8910"},
    {"two decimals without grouping", "0.00", 19.6, "19,60"},
    {"four decimals grouped", "###,##0.0000", 1234567.891, "1_234_567,8910"},
    {"three integer digits need no separator", "###,##0.00", 999, "999,00"},
    {"zero", "###,##0.00", 0, "0,00"},
    {"negative zero has no sign", "0.0000", -0.0L, "0,0000"},
    {"value below one keeps its leading zero", "###,##0.0000", 0.5, "0,5000"},
    {"largest 18-digit integer written in full", "###,##0.00", 999999999999999999.0L,
     "999_999_999_999_999_999,00"},
    {"tie at the 19th digit rounds to even, down", "0.00", 100000000000000000.5L,
     "100000000000000000,00"},
    {"tie at the 19th digit rounds to even, up", "0.00", 100000000000000001.5L,
     "100000000000000002,00"},
    {"tie to even carrying to 10^18 falls back", "###,##0.00", 999999999999999999.5L, "1E18"},
    {"positions past the 18 significant digits are zeros", "###,##0.0000", 123456789012345.67891L,
     "123_456_789_012_345,6790"},
    // 0.125 - 2^-67: its 18 digits already read 0.125, which the cut then carries.
    {"18-digit rounding comes before the cut", "0.00", 0x1.fffffffffffffffep-4L, "0,13"},
    {"huge value in general format", "###,##0.00", 1e300L, "1E300"},
    {"huge negative value in general format", "0.00", -1e20L, "-1E20"},
    {"tiny value rounds to zero", "0.0000", 1e-300L, "0,0000"},
    {"tie at the fourth decimal", "0.0000", 0.00005, "0,0001"},
};

// Expected text is localized like the output, so "1_234_567,89" is compared as "1,234,567.89"
// under PointDecimalCommaGroups and as "1~234~567?89" under ImpossibleSeparators.
TEST_P(NumberTextTest, FormatNumber) {
  for (const auto& c : kFormatCases) {
    SCOPED_TRACE(c.rule);
    EXPECT_EQ(FormatNumber(c.pattern, c.value, seps()), Localize(c.expected, seps()));
  }
}

struct GeneralCase {
  const char* rule;
  Extended value;
  const char* expected;
};

// From these cases, general format keeps 15 significant digits and drops trailing zeros. It takes
// an exponent from 10^15 on and below 0.0001, so 999999999999999 and 0.0001 stay fixed while 1e15
// and 0.00001 do not.
const GeneralCase kGeneralCases[] = {
    {"trailing zeros dropped", 19.6, "19,6"},
    {"15 significant digits", static_cast<double>(6.55957f), "6,55956983566284"},
    {"10^15 takes an exponent", 1e15, "1E15"},
    {"15 integer digits stay fixed", 999999999999999.0L, "999999999999999"},
    {"carry to 10^15 takes an exponent", 999999999999999.5L, "1E15"},
    {"0.0001 stays fixed", 0.0001, "0,0001"},
    {"0.00001 takes an exponent", 0.00001, "1E-5"},
    {"exponent form keeps the other digits", 0.0000123, "1,23E-5"},
    {"fixed form with zeros after the separator", 0.000123, "0,000123"},
    {"large value with exponent and digits", 123456789012345678.0L, "1,23456789012346E17"},
    {"integer without separator", 100, "100"},
    {"negative", -1234.5, "-1234,5"},
    {"negative with exponent", -1e-10L, "-1E-10"},
    {"zero", 0, "0"},
    {"negative zero", -0.0L, "0"},
    {"tie at the 15th digit goes away from zero", 1.000000000000005L, "1,00000000000001"},
    {"carry through all 15 digits", 0.99999999999999999L, "1"},
    {"largest extended", std::numeric_limits<Extended>::max(), "1,18973149535723E4932"},
    {"smallest subnormal", std::numeric_limits<Extended>::denorm_min(), "3,64519953188247E-4951"},
    {"infinity", std::numeric_limits<Extended>::infinity(), "INF"},
    {"negative infinity", -std::numeric_limits<Extended>::infinity(), "-INF"},
    {"not a number", std::numeric_limits<Extended>::quiet_NaN(), "NAN"},
};

TEST_P(NumberTextTest, NumberToText) {
  for (const auto& c : kGeneralCases) {
    SCOPED_TRACE(c.rule);
    EXPECT_EQ(NumberToText(c.value, seps()), Localize(c.expected, seps()));
  }
}

// Marks parse cases that only mean something when '.' is not the decimal separator, or when the
// format has a thousands separator.
enum class Needs { kAnyFormat, kPointNotDecimal, kGrouping };

struct ParseCase {
  const char* rule;
  const char* text;
  bool accepted;
  Extended value;
  Needs needs = Needs::kAnyFormat;
};

// Exponent digits are read only while the exponent so far is below 500. In "1E1000" the last digit
// follows 100 and is read, while in "1E5000" it follows 500 and the text is refused. Blanks are
// allowed only at the ends and only as plain spaces, not tabs.
const ParseCase kParseCases[] = {
    {"blanks around the number", " 12,5 ", true, 12.5L},
    {"lone separator reads 0", ",", true, 0},
    {"exponent without digits reads as E0", "1E", true, 1},
    {"exponent sign without digits reads as E0", "1E-", true, 1},
    {"plus sign", "+3", true, 3},
    {"minus sign", "-3,25", true, -3.25L},
    {"separator then digits", ",5", true, 0.5L},
    {"digits then separator", "5,", true, 5},
    {"separator then exponent", ",E3", true, 0},
    {"lowercase e with a signed exponent", "1,5e-3", true, 1.5e-3L},
    {"exponent with a plus sign", "2E+3", true, 2000},
    {"leading zeros", "007", true, 7},
    {"many digits rounded once", "0,1000000000000000000000000001", true, 0.1L},
    {"decimal value rounded to extended", "6,55957", true, 6.55957L},
    {"exponent 500 accepted", "1E500", true, 1e500L},
    {"exponent with a leading zero", "1E0500", true, 1e500L},
    {"digit read while below 500", "1E1000", true, 1e1000L},
    {"negative exponent 500 accepted", "1E-500", true, 1e-500L},
    {"underflow reads 0", "1E-4999", true, 0},
    {"point that is not the decimal separator", "12.5", false, 0, Needs::kPointNotDecimal},
    {"thousands separator", "1_234,5", false, 0, Needs::kGrouping},
    {"empty text", "", false, 0},
    {"single blank", " ", false, 0},
    {"sign alone", "-", false, 0},
    {"sign then separator alone reads 0", "-,", true, 0},
    {"exponent alone", "E5", false, 0},
    {"blank after the sign", "- 1", false, 0},
    {"two signs", "+-1", false, 0},
    {"sign after the digits", "1-", false, 0},
    {"inner blank", "1 2", false, 0},
    {"leading tab", "\t1", false, 0},
    {"trailing tab", "1\t", false, 0},
    {"two decimal separators", "1,2,3", false, 0},
    {"letter after the digits", "12a", false, 0},
    {"digit after the exponent reached 500", "1E5000", false, 0},
    {"digit after the negative exponent reached 500", "1E-5000", false, 0},
    {"beyond the extended range", "1E4999", false, 0},
    {"blank inside the exponent", "1E 5", false, 0},
};

TEST_P(NumberTextTest, ParseNumber) {
  for (const auto& c : kParseCases) {
    // Under a point decimal, "12.5" would be a valid number rather than a refusal.
    if (c.needs == Needs::kPointNotDecimal && seps().decimal == U'.') continue;
    // With no grouping, Localize drops '_' and "1_234,5" would read as 1234.5.
    if (c.needs == Needs::kGrouping && seps().thousands == U'\0') continue;
    const std::string text = Localize(c.text, seps());
    SCOPED_TRACE(std::string(c.rule) + ": \"" + text + "\"");
    if (c.accepted) {
      // Exact equality: the parsed value must be the extended value of the literal in the table,
      // not merely close to it.
      EXPECT_EQ(ParseNumber(text, seps()), c.value);
    } else {
      EXPECT_THROW(ParseNumber(text, seps()), EConvertError);
    }
  }
}

// NumberToText keeps 15 significant digits, so parsing its text back gives a value within a
// relative 1e-14 of the original rather than equal to it.
TEST_P(NumberTextTest, FormattedTextParsesBack) {
  for (const Extended value : {1234567.891L, -0.5L, 1e-7L, 123456789012345.0L}) {
    SCOPED_TRACE(static_cast<double>(value));
    const std::string general = NumberToText(value, seps());
    EXPECT_NEAR(ParseNumber(general, seps()), value, std::fabs(value) * 1e-14L);
  }
}

// Unlike ReadNumber, whose canonical form drops the sign of zero, ParseNumber keeps the sign bit
// of -0.
TEST(ParseNumber, NegativeZeroKeepsItsSign) {
  const Extended value = ParseNumber("-0", {});
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(std::signbit(value));
}

// U+066B takes two bytes in UTF-8, and "12\xD9" holds only its first byte. Thousands separators
// are refused on reading, yet FormatNumber still writes them.
TEST(ParseNumber, MultiByteDecimalSeparatorIsOneCharacter) {
  const Separators seps{U'\u066B', U'\u066C'};  // the Arabic decimal and thousands signs
  EXPECT_EQ(ParseNumber("12\u066B5", seps), 12.5L);
  EXPECT_THROW(ParseNumber("12\xD9", seps), EConvertError) << "separator cut short";
  EXPECT_THROW(ParseNumber("1\u066C234", seps), EConvertError) << "thousands separator";
  EXPECT_EQ(FormatNumber("###,##0.00", 1234.5, seps), "1\u066C234\u066B50");
}

// The message quotes the whole input, outer blanks included, and ConvertErrorMessage builds the
// same text.
TEST(ParseNumber, ErrorQuotesTheWholeText) {
  const Separators seps{U',', U'\u202F'};
  for (const std::string text : {" 12.5 ", "", " ", "1\u202F234,5", "1E5000"}) {
    SCOPED_TRACE(text);
    try {
      ParseNumber(text, seps);
      ADD_FAILURE() << "accepted";
    } catch (const EConvertError& e) {
      EXPECT_EQ(std::string(e.what()),
                "'" + text + "' n'est pas une valeur en virgule flottante correcte");
      EXPECT_EQ(ConvertErrorMessage(text), e.what());
    }
  }
}

// 10^4932 is within range while 2×10^4932 exceeds the largest extended, about 1.19×10^4932. Nines
// written out and an exponent are weighed together. 10^-4940 becomes a subnormal, and 10^-5001
// reads as 0 rather than failing.
TEST(ParseNumber, ExtendedRangeLimits) {
  const Separators seps{U',', U'\0'};
  EXPECT_EQ(ParseNumber("1" + std::string(4932, '0'), seps), 1e4932L) << "largest power of ten";
  EXPECT_THROW(ParseNumber("2" + std::string(4932, '0'), seps), EConvertError)
      << "beyond the largest extended";
  EXPECT_THROW(ParseNumber(std::string(4500, '9') + "E500", seps), EConvertError)
      << "digits and exponent together beyond the range";

  const Extended subnormal = ParseNumber("0," + std::string(4939, '0') + "1", seps);
  EXPECT_GT(subnormal, 0) << "underflow to a subnormal is accepted";
  EXPECT_LT(subnormal, std::numeric_limits<Extended>::min());
  EXPECT_EQ(ParseNumber("0," + std::string(5000, '0') + "1", seps), 0)
      << "underflow to zero is accepted";
}

// The canonical form stores digits without leading or trailing zeros and an exponent such that
// value = digits × 10^exponent. For example, "0012,3400" gives "1234" and -2, that is 12.34, and
// zero has no digits, no exponent and no sign.
struct ScanCase {
  const char* rule;
  const char* text;
  bool negative;
  const char* digits;
  int exponent;
};

const ScanCase kScanCases[] = {
    {"trailing zeros move into the exponent", "100", false, "1", 2},
    {"fraction gives a negative exponent", "0,50", false, "5", -1},
    {"zero has no digits", "000,000", false, "", 0},
    {"zero with an exponent has no digits", "0E12", false, "", 0},
    {"negative zero is zero, which has no sign", "-0", false, "", 0},
    {"leading and trailing zeros stripped", "0012,3400", false, "1234", -2},
    {"exponent added", "1,5E3", false, "15", 2},
    {"negative exponent added", "-25E-3", true, "25", -3},
    {"leading fraction zeros", "0,0001", false, "1", -4},
};

TEST(ReadNumber, GivesTheCanonicalDecimalValue) {
  const Separators seps{U',', U'\u202F'};
  for (const auto& c : kScanCases) {
    SCOPED_TRACE(c.rule);
    const auto number = ReadNumber(c.text, seps);
    ASSERT_TRUE(number.has_value());
    EXPECT_EQ(number->IsNegative(), c.negative);
    EXPECT_EQ(number->Digits(), c.digits);
    EXPECT_EQ(number->Exponent(), c.exponent);
  }
}

// ReadNumber puts no limit on the exponent and keeps 5000 here; only ToExtended refuses a value
// past the extended range.
TEST(ReadNumber, LeavesTheRangeToToExtended) {
  const auto number = ReadNumber("1" + std::string(5000, '0'), {});
  ASSERT_TRUE(number.has_value());
  EXPECT_EQ(number->Digits(), "1");
  EXPECT_EQ(number->Exponent(), 5000);
  EXPECT_FALSE(ToExtended(*number).has_value());
}

struct ToExtendedCase {
  const char* rule;
  bool negative;
  const char* digits;
  int exponent;
  Extended expected;
};

// Each case gives the value as digits × 10^exponent, for example "655957" with -5 for 6.55957.
const ToExtendedCase kToExtendedCases[] = {
    {"one", false, "1", 0, 1},
    {"a tenth", false, "1", -1, 0.1L},
    {"the franc rate", false, "655957", -5, 6.55957L},
    {"negative", true, "25", -1, -2.5L},
    {"zero", false, "", 0, 0},
    // 1 + 2^-64 lies exactly halfway between 1 and the next extended value.
    {"exact tie rounds to even", false,
     "10000000000000000000542101086242752217003726400434970855712890625", -64, 1},
    {"just above the tie rounds up", false,
     "100000000000000000005421010862427522170037264004349708557128906251", -65, 1 + 0x1p-63L},
    {"just below the largest rounds to it", false, "118973149535723176502", 4912,
     std::numeric_limits<Extended>::max()},
    {"underflow to zero", false, "1", -5000, 0},
};

// Every case must convert, and it must round to the nearest extended value, with an exact tie
// going to the even one.
TEST(ToExtended, RoundsToNearest) {
  for (const auto& c : kToExtendedCases) {
    SCOPED_TRACE(c.rule);
    const auto value = ToExtended(DecimalNumber::FromDigits(c.negative, c.digits, c.exponent));
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, c.expected);
  }
  // 119×10^4930 is 1.19×10^4932, above the largest extended. Negated, 10^4933 is below the lowest,
  // so both give no value.
  EXPECT_FALSE(ToExtended(DecimalNumber::FromDigits(false, "119", 4930)).has_value())
      << "beyond the largest";
  EXPECT_FALSE(ToExtended(DecimalNumber::FromDigits(true, "1", 4933)).has_value())
      << "beyond the lowest";
}

// Encodings of one to four bytes; a code point past U+10FFFF is written as the replacement
// character U+FFFD.
TEST(Utf8, EncodesEachLength) {
  EXPECT_EQ(Utf8(U','), ",");
  EXPECT_EQ(Utf8(U'\u00E9'), "\xC3\xA9");
  EXPECT_EQ(Utf8(U'\u202F'), "\xE2\x80\xAF");
  EXPECT_EQ(Utf8(U'\U0001F600'), "\xF0\x9F\x98\x80");
  EXPECT_EQ(Utf8(char32_t{0x110000}), "\xEF\xBF\xBD") << "beyond Unicode";
}

}  // namespace
}  // namespace kolvane
