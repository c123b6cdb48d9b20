/*
 * Tests reading amounts written with a locale's separators and writing them back. Read parses with
 * ReadAmount and rewrites any success with four decimals, "." and no grouping, so each accepted
 * text is compared as one fixed string, and a refusal comes back as nullopt. The WriteAmount tests
 * round a value through RoundedRatio by one over one, then compare it with the window's
 * FormatNumber within 18 significant digits, and check exact grouped text beyond that.
 */
#include "core/amount_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/decimal.h"
#include "core/number_text.h"

namespace kolvane {
namespace {

// Decimal separator first, then the group separator: a decimal comma with narrow no-break space
// groups.
constexpr Separators kFrench{U',', U'\u202F'};
constexpr Separators kEnglish{U'.', U','};
constexpr Separators kSwiss{U'.', U'\u2019'};

std::optional<std::string> Read(std::string_view text, const Separators& seps) {
  std::optional<DecimalNumber> n = ReadAmount(text, seps);
  if (!n) return std::nullopt;
  // The shown results come back ungrouped, so each accepted amount is compared in one form
  // whatever separators it was read with.
  return WriteAmount(*n, 4, Separators{U'.', U'\0'});
}

TEST(ReadAmount, GroupsReadBackAndMisplacedOnesAreRefused) {
  struct Case {
    const char* rule;
    std::string text;
    Separators seps;
    std::optional<std::string> value;
  };
  // Groups are read only in the integer part, with one to three digits before the first separator
  // and exactly three in each group after it; "1,000e-3" is 1000 × 10^-3 = 1.
  const Case cases[] = {
      {"narrow no-break space groups", "1\u202F234\u202F567,5", kFrench, "1234567.5000"},
      {"no-break space stands for it", "1\u00A0234,5", kFrench, "1234.5000"},
      {"a plain blank too", " -1 234,5 ", kFrench, "-1234.5000"},
      {"ungrouped still reads", "1234567,5", kFrench, "1234567.5000"},
      {"english groups", "+12,345.5", kEnglish, "12345.5000"},
      {"a multi-byte separator", "1\u2019000.25", kSwiss, "1000.2500"},
      {"exponent after a grouped integer", "1,000e-3", kEnglish, "1.0000"},
      {"group of one digit", "1,5", kEnglish, std::nullopt},
      {"group of four digits", "1,2345", kEnglish, std::nullopt},
      {"four digits before the first group", "1234,567", kEnglish, std::nullopt},
      {"groups of unequal length", "1,234,56", kEnglish, std::nullopt},
      {"group in the decimals", "0.123,456", kEnglish, std::nullopt},
      {"group in decimals with no integer digit", "-,1\u202F234", kFrench, std::nullopt},
      {"leading separator", ",123", kEnglish, std::nullopt},
      {"two separators in a row", "1  234", kFrench, std::nullopt},
      {"blank in the decimals", "1,234 567", kFrench, std::nullopt},
      {"a space is not the group of en_US", "1 234", kEnglish, std::nullopt},
      {"empty", "", kFrench, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    EXPECT_EQ(Read(c.text, c.seps), c.value);
  }
}

TEST(WriteAmount, WritesWhatTheWindowWrites) {
  // Within 18 significant digits the window's FormatNumber gives the same text.
  const char* values[] = {"0",      "0.5",         "-0.05",        "999.99",
                          "1000",   "-1234567.89", "123456789.12", "9999999999999999.99",
                          "0.0001", "3279.785",    "1E15",         "-0.0000"};
  for (int decimals : {0, 2, 4}) {
    // Two decimals give "###,##0.00", the same decimal count WriteAmount is asked for.
    const std::string pattern = decimals == 0 ? "###,##0" : "###,##0." + std::string(decimals, '0');
    for (const char* text : values) {
      SCOPED_TRACE(std::string(text) + " with " + pattern);
      DecimalNumber value = *ReadNumber(text, Separators{});
      std::optional<DecimalNumber> rounded =
          RoundedRatio(value, DecimalOne(), DecimalOne(), decimals);
      ASSERT_TRUE(rounded);
      EXPECT_EQ(WriteAmount(*rounded, decimals, kFrench),
                FormatNumber(pattern, *ToExtended(*rounded), kFrench));
    }
  }
}

TEST(WriteAmount, ExactBeyondEighteenDigits) {
  DecimalNumber n = *ReadNumber("-123456789012345678901.25", Separators{});
  // All 21 integer digits are written exactly, grouped by threes, where an Extended would lose the
  // last ones.
  EXPECT_EQ(WriteAmount(n, 2, kEnglish), "-123,456,789,012,345,678,901.25");
  EXPECT_EQ(WriteAmount(n, 4, Separators{U'.', U'\0'}), "-123456789012345678901.2500");
}

}  // namespace
}  // namespace kolvane
