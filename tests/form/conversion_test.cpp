/*
 * Drives CurrencyConverter through the ConverterFixture holders as a user would. Typing into the
 * amount field fires Edit1Change, which writes the result field; toggling the rounding box renders
 * the result again. Most cases run under four separator pairs, including an unusual pair and one
 * without grouping. Their expected texts are written with point and blank, then mapped through the
 * fixture. Other tests cover flag selection, swapping the direction, and amounts that empty the
 * field instead of being converted.
 */
#include "form/conversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/form/conversion_fixture.h"

namespace kolvane {
namespace {

using testing::ConverterFixture;
using testing::EnglishSeparators;
using testing::FrenchSeparators;

class ConversionUnderLocale : public ::testing::TestWithParam<Separators> {};

// The lambda names each instance by its separators, so a failure shows which pair broke.
INSTANTIATE_TEST_SUITE_P(Separators, ConversionUnderLocale,
                         ::testing::Values(FrenchSeparators(), EnglishSeparators(),
                                           Separators{U'?', U'~'}, Separators{U',', U'\0'}),
                         [](const auto& info) { return testing::SeparatorsName(info.param); });

struct WorkedValue {
  const char* rule;
  bool euro;
  const char* amount;
  const char* rounded;
  const char* precise;
};

TEST_P(ConversionUnderLocale, WorkedValuesOfTheFranc) {
  // Each amount is shown twice: with two decimals while the box is checked, then with four once it
  // is cleared. For 500 euros, 500 × 6.55957 is 3279.785, an exact tie that goes away from zero to
  // 3279.79. The 15-digit amount checks that every digit of the 20-digit product survives.
  const WorkedValue cases[] = {
      {"one euro", true, "1", "6.56", "6.5596"},
      {"hundred euros", true, "100", "655.96", "655.9570"},
      {"thousand euros, legal not float rate", true, "1000", "6 559.57", "6 559.5700"},
      {"hundred francs in euros", false, "100", "15.24", "15.2449"},
      {"tie rounds away from zero", true, "500", "3 279.79", "3 279.7850"},
      {"genuine minus one is a result", false, "-6.55957", "-1.00", "-1.0000"},
      {"grouped millions", true, "123456789.12", "809 823 450.21", "809 823 450.2079"},
      {"tiny amount rounds to zero", true, "0.0001", "0.00", "0.0007"},
      {"20 significant digits, every one exact", true, "999999999999999",
       "6 559 569 999 999 993.44", "6 559 569 999 999 993.4404"},
  };
  for (const WorkedValue& c : cases) {
    // Each case gets a fresh fixture, so one case's rate, direction and box state cannot leak into
    // the next.
    ConverterFixture f(GetParam());
    f.state.Euro = c.euro;
    f.Type(c.amount);
    EXPECT_EQ(f.Result(), f.Expect(c.rounded)) << c.rule;
    f.checkbox1.SetChecked(false);
    EXPECT_EQ(f.Result(), f.Expect(c.precise)) << c.rule;
  }
}

struct LegalRow {
  const char* code;
  const char* amount;
  bool euro;
  const char* rounded;
  const char* precise;
};

const LegalRow kLegalRows[] = {
#include "tests/form/legal_results.inc"
};

// Every row was computed with exact decimals; the window must show exactly that.
TEST_P(ConversionUnderLocale, EqualsExactDecimalArithmetic) {
  for (const LegalRow& row : kLegalRows) {
    ConverterFixture f(GetParam());
    // The box is cleared first, so the precise text is checked first. The flag then sets the rate,
    // and the direction is swapped only when the row needs it, since SpeedButton1Click toggles it.
    f.checkbox1.SetChecked(false);
    f.converter.ImageClick(FindCurrency(row.code)->flag);
    if (f.state.Euro != row.euro) f.converter.SpeedButton1Click();
    const Separators plain{f.seps.decimal, U'\0'};
    // The typed and expected texts are then written without groups, to match the table.
    f.seps = plain;  // the table has no grouping
    f.Type(row.amount);
    EXPECT_EQ(f.Result(), f.Expect(row.precise)) << row.code << " " << row.amount;
    f.checkbox1.SetChecked(true);
    EXPECT_EQ(f.Result(), f.Expect(row.rounded)) << row.code << " " << row.amount;
  }
}

TEST_P(ConversionUnderLocale, AmountsThatAreNotConverted) {
  struct Case {
    const char* rule;
    const char* amount;  // typed after "10"
    const char* field;   // the amount field afterwards
    const char* result;
  };
  // Each case first types 10 for a non-zero result, so a result of 0 shows the new amount reset
  // it. Unreadable text empties the amount field, while zero with decimals or a lone separator
  // stays as typed. The result is compared raw, as a bare 0 with no separators.
  const Case cases[] = {
      {"a zero amount shows zero", "0", "0", "0"},
      {"zero with decimals shows zero", "0.0", "0.0", "0"},
      {"cleared field", "", "", "0"},
      {"letters empty the field", "12a", "", "0"},
      {"single blank empties the field", " ", "", "0"},
      {"lone separator is zero", ".", ".", "0"},
      {"beyond the extended range", "1E5000", "", "0"},
  };
  for (const Case& c : cases) {
    ConverterFixture f(GetParam());
    f.Type("10");
    ASSERT_EQ(f.Result(), f.Expect("65.60"));
    f.Type(c.amount);
    EXPECT_EQ(f.edit1.Text(), f.Expect(c.field)) << c.rule;
    EXPECT_EQ(f.Result(), c.result) << c.rule;
  }
}

TEST(Conversion, FailedAmountEmptiesTheFieldThroughOneMoreChangeEvent) {
  ConverterFixture f;
  f.Type("abc");
  // The typed text, then the emptied field; the inner pass sets nothing more.
  EXPECT_EQ(f.edit1_changes, 2);
  EXPECT_EQ(f.edit1.Text(), "");
  EXPECT_EQ(f.Result(), "0");
}

// With Euro false the amount is divided by the rate, so a zero rate divides by zero. 1E4932
// overflows the extended product with the rate. Both end like unreadable text: an emptied field
// and a result of 0.
TEST(Conversion, ArithmeticFaultsAreTreatedAsBadAmounts) {
  ConverterFixture zero_rate;
  zero_rate.state.Taux = 0;
  zero_rate.state.Euro = false;
  zero_rate.Type("12");
  EXPECT_EQ(zero_rate.edit1.Text(), "");
  EXPECT_EQ(zero_rate.Result(), "0");

  ConverterFixture overflow;
  overflow.Type("1E4932");
  EXPECT_EQ(overflow.edit1.Text(), "");
  EXPECT_EQ(overflow.Result(), "0");
}

TEST(Conversion, HugeResultsAreWrittenInGeneralFormat) {
  ConverterFixture f;
  // 1E20 × 6.55957 is 6.55957E20. It is written in general format with the decimal comma, not as
  // 21 digits.
  f.Type("1E20");
  EXPECT_EQ(f.Result(), "6,55957E20");
}

TEST(Conversion, SelectingAFlagResetsTheFieldsAndKeepsTheDirection) {
  ConverterFixture f;
  f.state.Euro = false;
  f.Type("100");
  // ImageClick clears the amount, zeroes the result and sets the new rate and names, but keeps
  // Euro as it was. Afterwards 0,10 × 340.75 = 34.075, which rounds to 34,08.
  f.converter.ImageClick(8);
  EXPECT_EQ(f.edit1.Text(), "");
  EXPECT_EQ(f.Result(), "0");
  EXPECT_EQ(f.groupbox2.Text(), "Drachme");
  EXPECT_EQ(f.panel1.Text(), "1€=340.75 GRD");
  EXPECT_EQ(f.state.Taux, 340.75L);
  EXPECT_FALSE(f.state.Euro);
  f.state.Euro = true;
  f.Type("0,10");
  EXPECT_EQ(f.Result(), "34,08");  // the legal rounding of 34,075
}

// The two flags differ in the money's name only: the same amount gives the same result.
TEST(Conversion, BelgiumAndLuxembourgShareTheirRate) {
  ConverterFixture belgium, luxembourg;
  belgium.converter.ImageClick(3);
  luxembourg.converter.ImageClick(11);
  belgium.Type("1234,5");
  luxembourg.Type("1234,5");
  EXPECT_EQ(belgium.Result(), luxembourg.Result());
  EXPECT_EQ(belgium.groupbox2.Text(), "Franc Belge");
  EXPECT_EQ(luxembourg.groupbox2.Text(), "Franc Luxembourgeois");
  EXPECT_EQ(luxembourg.panel1.Text(), "1€=40.3399 LUF");
}

TEST(Conversion, ChangerSwapsTheUnitLabelsAndResets) {
  ConverterFixture f;
  f.Type("100");
  // SpeedButton1Click toggles Euro, swaps the tops of label1 and groupbox2 between 125 and 180,
  // and clears both fields. 100 francs then give 100 / 6.55957 = 15.2449…, shown as 15,24.
  f.converter.SpeedButton1Click();
  EXPECT_FALSE(f.state.Euro);
  EXPECT_EQ(f.label1.top, 180);
  EXPECT_EQ(f.groupbox2_top.top, 125);
  EXPECT_EQ(f.edit1.Text(), "");
  EXPECT_EQ(f.Result(), "0");
  f.Type("100");
  EXPECT_EQ(f.Result(), "15,24");
  f.converter.SpeedButton1Click();
  EXPECT_TRUE(f.state.Euro);
  EXPECT_EQ(f.label1.top, 125);
  EXPECT_EQ(f.groupbox2_top.top, 180);
  EXPECT_EQ(f.edit1.Text(), "");
  EXPECT_EQ(f.Result(), "0");
}

TEST(Conversion, RoundingBoxRendersTheCurrentAmountAgain) {
  ConverterFixture f;
  // The box changes only the rendering. Clearing it shows four decimals of the same 6559.57, and
  // checking it again restores two without retyping.
  f.Type("1000");
  EXPECT_EQ(f.Result(), "6\u202F559,57");
  f.checkbox1.SetChecked(false);
  EXPECT_EQ(f.Result(), "6\u202F559,5700");
  f.checkbox1.SetChecked(true);
  EXPECT_EQ(f.Result(), "6\u202F559,57");
}

}  // namespace
}  // namespace kolvane
