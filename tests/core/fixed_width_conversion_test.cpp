#include "core/fixed_width_conversion.h"

#include <gtest/gtest.h>

#include <string>

#include "core/amount_text.h"
#include "core/currency_table.h"
#include "core/text_conversion.h"

namespace kolvane {
namespace {

constexpr Separators kFrench{U',', U'\u202F'};
constexpr Separators kEnglish{U'.', U','};
constexpr Separators kPlain{U'.', U'\0'};

// The general path's result: read, converted on decimals, written.
std::string General(std::string_view text, const ConversionPath& path, const Separators& read,
                    const Separators& write) {
  const auto amount = ReadAmount(text, read);
  if (!amount) return "refused";
  return WriteAmount(*path.Convert(*amount), path.decimals, write);
}

TEST(FixedWidthConversion, GivesWhatTheGeneralPathGives) {
  struct Case {
    const char* text;
    Separators read, write;
  };
  const Case cases[] = {
      {"1234.56", kPlain, kPlain},
      {"-0.0007", kPlain, kPlain},
      {"999999999999999999", kPlain, kPlain},
      {"0.00000000000000001", kPlain, kPlain},
      {".5", kPlain, kPlain},
      {"7.", kPlain, kPlain},
      {"1\u202F234\u202F567,89", kFrench, kFrench},
      {"1 234\u00A0567,89", kFrench, kFrench},
      {"-12\u202F345", kFrench, Separators{U',', U'\0'}},
      {"123,456,789.5", kEnglish, kEnglish},
      {"1234567.5", kEnglish, kEnglish},
  };
  for (const Currency& from : AllCurrencies()) {
    for (const Currency* to : {&Euro(), FindCurrency("FRF"), FindCurrency("ITL")}) {
      for (const Rounding rounding : {Rounding::kTwo, Rounding::kFour, Rounding::kSubunit}) {
        const ConversionPath path = ConversionPath::Between(from, *to, rounding, std::nullopt);
        for (const Case& c : cases) {
          SCOPED_TRACE(std::string(c.text) + " " + std::string(from.code) + " -> " +
                       std::string(to->code));
          const FixedWidthConversion fixed(path.from_rate, path.to_rate, path.decimals, c.read,
                                           c.write);
          std::string out = "x";
          ASSERT_TRUE(fixed.Convert(c.text, out));
          EXPECT_EQ(out, "x" + General(c.text, path, c.read, c.write));
        }
      }
    }
  }
}

TEST(FixedWidthConversion, LeavesEveryOtherTextToTheGeneralPath) {
  const ConversionPath path =
      ConversionPath::Between(Euro(), *FindCurrency("FRF"), Rounding::kTwo, std::nullopt);
  const FixedWidthConversion fixed(path.from_rate, path.to_rate, path.decimals, kFrench, kFrench);
  for (const char* text :
       {"", "-", ",", "+1", " 1", "1 ", "1E3", "1,5,0", "12\u202F34", "1234\u202F567", "\u202F123",
        "123\u202F", "1.5", "abc", "1234567890123456789", "1\u202F234,5\u202F6"}) {
    std::string out;
    EXPECT_FALSE(fixed.Convert(text, out)) << text;
    EXPECT_EQ(out, "") << text;
  }
  const FixedWidthConversion off(path.from_rate, path.to_rate, -1, kFrench, kFrench);
  std::string out;
  EXPECT_FALSE(off.Convert("1", out)) << "no fixed-width form";
}

}  // namespace
}  // namespace kolvane
