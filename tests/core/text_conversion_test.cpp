/*
 * Tests TextConversion, which reads an amount written with French separators, converts it between
 * two currencies at the chosen rounding, and appends the result to an output string. The cases
 * cover a direct ratio between national currencies, an optional intermediate euro step rounded to
 * a set number of decimals, rounding to a currency's own sub-unit, grouped input and very long
 * amounts. A refusal returns an AmountError and leaves the output untouched. The three-argument
 * Convert also hands back the parsed amount and the rounded result as decimals.
 */
#include "core/text_conversion.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kolvane {
namespace {

// A comma as the decimal mark and U+202F, the narrow no-break space, as the grouping mark.
constexpr Separators kFrench{U',', U'\u202F'};

// The lookup accepts lower case, as the "eur" case relies on.
const Currency& Code(const char* code) { return *FindCurrencyOrEuro(code); }

TEST(TextConversion, ConvertsBetweenAnyTwoCurrenciesExactly) {
  struct Case {
    const char* rule;
    const char* from;
    const char* to;
    Rounding rounding;
    std::optional<int> euro_step_decimals;
    const char* amount;
    const char* expected;
  };
  // kSubunit rounds to the target currency's own sub-unit: none for the lira, cents for the euro.
  // The euro step rounds the intermediate euro amount, which can move the last cent: 335,38
  // against 335,39 directly.
  const Case cases[] = {
      {"euros to francs", "EUR", "FRF", Rounding::kTwo, std::nullopt, "100", "655,96"},
      {"francs to euros, 4 decimals", "FRF", "EUR", Rounding::kFour, std::nullopt, "100",
       "15,2449"},
      {"the sub-unit of the lira is none", "EUR", "ITL", Rounding::kSubunit, std::nullopt, "1,5",
       "2\u202F904"},
      {"the sub-unit of the euro is the cent", "ITL", "eur", Rounding::kSubunit, std::nullopt,
       "1936,27", "1,00"},
      {"national to national in one exact ratio", "DEM", "FRF", Rounding::kTwo, std::nullopt, "100",
       "335,39"},
      {"through euros rounded to 3 decimals", "DEM", "FRF", Rounding::kTwo, 3, "100", "335,38"},
      {"the euro on one side has no euro step", "EUR", "FRF", Rounding::kTwo, 3, "100", "655,96"},
      {"a grouped amount reads back", "EUR", "FRF", Rounding::kFour, std::nullopt, "1\u202F000",
       "6\u202F559,5700"},
      {"20 significant digits", "EUR", "FRF", Rounding::kFour, std::nullopt,
       "999\u202F999\u202F999\u202F999\u202F999",
       "6\u202F559\u202F569\u202F999\u202F999\u202F993,4404"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    // std::nullopt for euro_step_decimals means no intermediate rounding.
    const TextConversion conversion(Code(c.from), Code(c.to), c.rounding, c.euro_step_decimals,
                                    kFrench);
    // The output starts non-empty to check that Convert appends rather than replaces.
    std::string out = "= ";
    EXPECT_EQ(conversion.Convert(c.amount, out), AmountError::kNone);
    EXPECT_EQ(out, std::string("= ") + c.expected) << "appended to what was there";
  }
}

TEST(TextConversion, RefusesWithTheKindAndAppendsNothing) {
  const TextConversion conversion(Code("EUR"), Code("FRF"), Rounding::kTwo, std::nullopt, kFrench);
  std::string out = "kept";
  // Two decimal marks make the text unreadable.
  EXPECT_EQ(conversion.Convert("1,5,0", out), AmountError::kNotANumber);
  EXPECT_EQ(out, "kept");
  // A path whose first rate is a default DecimalNumber, with decimals 2 and no euro step.
  const ConversionPath zero_rate{DecimalNumber(), DecimalOne(), 2, std::nullopt};
  // This constructor takes a path plus separate input and output separators.
  EXPECT_EQ(TextConversion(zero_rate, kFrench, kFrench).Convert("1", out),
            AmountError::kBeyondExactRange);
  EXPECT_EQ(out, "kept");
  out.clear();
  // A capital E exponent is accepted, and no size bound applies to the amount.
  EXPECT_EQ(conversion.Convert("1E99", out), AmountError::kNone) << "no limit but the rate";
  // 10 to the 99 times 6.55957 is 6559570 followed by 31 groups of three zeros.
  std::string expected = "6\u202F559\u202F570";
  for (int i = 0; i < 31; ++i) expected += "\u202F000";
  EXPECT_EQ(out, expected + ",00");
}

// The window bounds the amount and the result itself: both paths give them exactly.
TEST(TextConversion, GivesTheAmountAndTheResultAsDecimalsOnBothPaths) {
  const TextConversion conversion(Code("EUR"), Code("FRF"), Rounding::kFour, std::nullopt, kFrench);
  // The same amount three ways: grouped, with a leading space and a trailing zero, and in exponent
  // form.
  for (const char* text : {"-1\u202F000,5", " -1000,50", "-1000,5e0"}) {
    SCOPED_TRACE(text);
    std::string out;
    ConvertedAmount values;
    ASSERT_EQ(conversion.Convert(text, out, values), AmountError::kNone);
    EXPECT_EQ(out, "-6\u202F562,8498");
    // FromDigits(negative, digits, exponent): 10005 times 10 to the -1 is -1000.5.
    EXPECT_EQ(values.amount, DecimalNumber::FromDigits(true, "10005", -1));
    EXPECT_EQ(values.result, DecimalNumber::FromDigits(true, "65628498", -4));
  }
  std::string out;
  ConvertedAmount values;
  ASSERT_EQ(conversion.Convert("-0,00", out, values), AmountError::kNone);
  // A negative zero is written without a sign and padded to the four decimals of kFour.
  EXPECT_EQ(out, "0,0000");
  EXPECT_TRUE(values.amount.IsZero());
  EXPECT_TRUE(values.result.IsZero());
}

}  // namespace
}  // namespace kolvane
