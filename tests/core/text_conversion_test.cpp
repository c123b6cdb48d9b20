#include "core/text_conversion.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kolvane {
namespace {

constexpr Separators kFrench{U',', U'\u202F'};

const Currency& Code(const char* code) { return *FindCurrencyOrEuro(code); }

TEST(TextConversion, ConvertsBetweenAnyTwoCurrenciesExactly) {
  struct Case {
    const char* rule;
    const char* from;
    const char* to;
    Rounding rounding;
    std::optional<int> via;
    const char* amount;
    const char* expected;
  };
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
      {"the euro on one side ignores via", "EUR", "FRF", Rounding::kTwo, 3, "100", "655,96"},
      {"a grouped amount reads back", "EUR", "FRF", Rounding::kFour, std::nullopt, "1\u202F000",
       "6\u202F559,5700"},
      {"20 significant digits", "EUR", "FRF", Rounding::kFour, std::nullopt,
       "999\u202F999\u202F999\u202F999\u202F999",
       "6\u202F559\u202F569\u202F999\u202F999\u202F993,4404"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const TextConversion conversion(Code(c.from), Code(c.to), c.rounding, c.via, kFrench);
    const TextResult result = conversion.Apply(c.amount);
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.text, c.expected);
  }
}

TEST(TextConversion, RefusesOnlyWhatIsNotANumber) {
  const TextConversion conversion(Code("EUR"), Code("FRF"), Rounding::kTwo, std::nullopt, kFrench);
  const TextResult not_a_number = conversion.Apply("1,5,0");
  EXPECT_EQ(not_a_number.error, AmountError::kNotANumber);
  EXPECT_EQ(not_a_number.text, "");
  const TextResult huge = conversion.Apply("1E99");
  EXPECT_TRUE(huge.ok());
  std::string expected = "6\u202F559\u202F570";
  for (int i = 0; i < 31; ++i) expected += "\u202F000";
  EXPECT_EQ(huge.text, expected + ",00");
}

}  // namespace
}  // namespace kolvane
