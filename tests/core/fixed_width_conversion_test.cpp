#include "core/fixed_width_conversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
    for (const Currency* to : {&EuroCurrency(), FindCurrency("FRF"), FindCurrency("ITL")}) {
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

// Rates of up to 18 digits, with trailing zeros or many decimals (a worth's index times a
// money's rate): what the fixed-width path takes, it gives as the general path does, and a
// product past 128 bits is left to the general path.
TEST(FixedWidthConversion, TakesWideRatesExactly) {
  const char* rates[] = {"1",           "999999999999999999", "100", "3e17", "0.000000000000000007",
                         "8275.588263", "123456789.012345678"};
  const char* amounts[] = {"1",     "999999999999999999",  "-0.000000000000000001",
                           "12500", "99999999.9999999999", "0.5"};
  int taken = 0, tried = 0;
  for (const char* from : rates) {
    for (const char* to : rates) {
      for (const int decimals : {0, 2, 18}) {
        const ConversionPath path{*ReadAmount(from, kPlain), *ReadAmount(to, kPlain), decimals,
                                  std::nullopt};
        const FixedWidthConversion fixed(path.from_rate, path.to_rate, decimals, kPlain, kPlain);
        for (const char* amount : amounts) {
          SCOPED_TRACE(std::string(amount) + " × " + to + " / " + from + " at " +
                       std::to_string(decimals));
          std::string out;
          ++tried;
          if (fixed.Convert(amount, out)) {
            ++taken;
            EXPECT_EQ(out, General(amount, path, kPlain, kPlain));
          } else {
            EXPECT_EQ(out, "");
          }
        }
      }
    }
  }
  // Most are taken; the widest products are not.
  EXPECT_GT(taken, tried / 2);
  EXPECT_LT(taken, tried);
  const FixedWidthConversion worth(*ReadAmount("8275.588263", kPlain),
                                   *ReadAmount("123456789.012345678", kPlain), 2, kPlain, kPlain);
  std::string out;
  EXPECT_TRUE(worth.Convert("999999999999999999", out));
}

TEST(FixedWidthConversion, LeavesEveryOtherTextToTheGeneralPath) {
  const ConversionPath path =
      ConversionPath::Between(EuroCurrency(), *FindCurrency("FRF"), Rounding::kTwo, std::nullopt);
  const FixedWidthConversion fixed(path.from_rate, path.to_rate, path.decimals, kFrench, kFrench);
  for (const char* text :
       {"", "-", ",", "+1", " 1", "1 ", "1E3", "1,5,0", "12\u202F34", "1234\u202F567", "\u202F123",
        "123\u202F", "1.5", "abc", "1234567890123456789", "1\u202F234,5\u202F6"}) {
    std::string out;
    EXPECT_FALSE(fixed.Convert(text, out)) << text;
    EXPECT_EQ(out, "") << text;
  }
  const FixedWidthConversion off;
  std::string out;
  EXPECT_FALSE(off.Convert("1", out)) << "no fixed-width form";
}

// Every text of `length` symbols drawn from `alphabet`, each given to `check`.
template <typename Check>
void ForEachText(const std::vector<std::string>& alphabet, int length, std::string& text,
                 const Check& check) {
  check(text);
  if (length == 0) return;
  const std::size_t size = text.size();
  for (const std::string& symbol : alphabet) {
    text += symbol;
    ForEachText(alphabet, length - 1, text, check);
    text.resize(size);
  }
}

// The fast path reads exactly the texts of the general grammar made of an optional "-",
// digits, group separators and the decimal separator, with 1 to 18 digits and no blank at
// either end, and gives what the general path gives: every text up to a length is tried.
TEST(FixedWidthConversion, ReadsTheGeneralGrammarOnItsOwnTexts) {
  const ConversionPath path =
      ConversionPath::Between(EuroCurrency(), *FindCurrency("FRF"), Rounding::kTwo, std::nullopt);
  const Separators all[] = {kFrench, kEnglish, kPlain, Separators{U',', U'.'}};
  for (const Separators& seps : all) {
    const FixedWidthConversion fixed(path.from_rate, path.to_rate, path.decimals, seps, seps);
    const std::string point = Utf8(seps.decimal);
    std::vector<std::string> groups;
    if (IsSpaceLike(seps.thousands)) {
      groups = {" ", "\u00A0", "\u202F"};
    } else if (seps.thousands != U'\0') {
      groups = {Utf8(seps.thousands)};
    }
    const auto own = [&](const std::string& text) {
      int digits = 0;
      for (std::size_t i = 0; i < text.size(); ++i) {
        const bool group = std::any_of(groups.begin(), groups.end(), [&](const std::string& g) {
          return text.compare(i, g.size(), g) == 0;
        });
        if (IsDigit(text[i])) {
          ++digits;
        } else if (text[i] != '-' && !group && text.compare(i, point.size(), point) != 0 &&
                   (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
          return false;  // a character other than these (continuation bytes belong to them)
        }
      }
      return digits >= 1 && digits <= 18 && !text.starts_with(' ') && !text.ends_with(' ');
    };
    long tried = 0, read = 0;
    // `whole`: the text is short enough that only its grammar decides; a longer one may also
    // be left to the general path for its arithmetic (a scaling power past 10^19).
    const auto check = [&](const std::string& text, bool whole = true) {
      ++tried;
      std::string out;
      const bool fast = fixed.Convert(text, out);
      const std::string general = General(text, path, seps, seps);
      const bool expected = general != "refused" && own(text);
      if (whole || fast) {
        ASSERT_EQ(fast, expected) << "\"" << text << "\"";
      }
      if (fast) {
        ++read;
        ASSERT_EQ(out, general) << "\"" << text << "\"";
      }
    };
    // Every symbol the grammars tell apart (a character of neither stands for all), up to 6
    // of them; then the grouping of the integer digits, up to 9.
    std::vector<std::string> alphabet = {"7", "-", " ", "E", ".", ","};
    if (point != "." && point != ",") alphabet.push_back(point);
    for (const std::string& group : groups) {
      if (std::find(alphabet.begin(), alphabet.end(), group) == alphabet.end()) {
        alphabet.push_back(group);
      }
    }
    std::string text;
    ForEachText(alphabet, 6, text, check);
    std::vector<std::string> grouping = {"7", "-", point};
    if (!groups.empty()) grouping.push_back(groups.back());
    ForEachText(grouping, 9, text, check);
    // At most 18 digits.
    check(std::string(18, '9'));
    check("-" + std::string(9, '9') + point + std::string(9, '9'));
    check(std::string(19, '9'));
    check(std::string(10, '9') + point + std::string(9, '9'));
    for (const std::string_view digits_text : {"123456789012345678", "1234567890123456789"}) {
      const std::string digits(digits_text);
      for (const char* sign : {"", "-"}) {
        check(std::string(sign) + point + digits, false);
        if (!groups.empty()) {
          check(std::string(sign) + "12" + groups.back() + "345" + groups.back() + "678" + point +
                    digits.substr(10),
                false);
        }
      }
    }
    EXPECT_GT(read, 100) << "of " << tried;
  }
}

}  // namespace
}  // namespace kolvane
