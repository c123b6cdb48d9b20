/*
 * Tests AddVat and RemoveVat, which rewrite an amount field in place from a VAT percentage text
 * and the separators in force. Each test builds a ConverterFixture or a TextHolder, calls one or
 * both functions, then checks the field's text, the converted result, or the exception raised
 * together with the untouched amount. The round-trip cases are written with a point and go through
 * f.Expect before use, so one table serves both separator sets.
 */
#include "form/vat.h"

#include <gtest/gtest.h>

#include "tests/form/conversion_fixture.h"

namespace kolvane {
namespace {

using testing::ConverterFixture;
using testing::EnglishSeparators;
using testing::FrenchSeparators;

class VatUnderLocale : public ::testing::TestWithParam<Separators> {};

// Runs each TEST_P of this suite once per separator set, naming each run with SeparatorsName.
INSTANTIATE_TEST_SUITE_P(Separators, VatUnderLocale,
                         ::testing::Values(FrenchSeparators(), EnglishSeparators()),
                         [](const auto& info) { return testing::SeparatorsName(info.param); });

TEST_P(VatUnderLocale, AddingThenTakingOffReturnsTheAmount) {
  struct Case {
    const char* rule;
    const char* amount;
    const char* tva;
    const char* added;
    const char* taken_off;  // from the amount itself
  };
  // Worked numbers: 100 × 1.196 = 119.6 and 100 / 1.196 = 83.61204…, shown as 83.6120; -50 × 1.055
  // = -52.75 and -50 / 1.055 = -47.39336…, shown as -47.3934. Every result carries four decimals.
  const Case cases[] = {
      {"standard rate", "100", "19.6", "119.6000", "83.6120"},
      {"zero rate rewrites with four decimals", "100", "0", "100.0000", "100.0000"},
      {"amount with VAT included", "119.60", "19.6", "143.0416", "100.0000"},
      {"negative amount", "-50", "5.5", "-52.7500", "-47.3934"},
  };
  for (const Case& c : cases) {
    ConverterFixture f(GetParam());
    f.Type(c.amount);
    AddVat(f.edit1, f.Expect(c.tva), f.seps);
    EXPECT_EQ(f.edit1.Text(), f.Expect(c.added)) << c.rule;
    RemoveVat(f.edit1, f.Expect(c.tva), f.seps);
    // Adding then removing gives back the amount with four decimals: "100" becomes "100.0000" and
    // "119.60" gains "00".
    EXPECT_EQ(f.edit1.Text(), f.Expect(std::string(c.amount).find('.') == std::string::npos
                                           ? std::string(c.amount) + ".0000"
                                           : std::string(c.amount) + "00"))
        << c.rule;
    // Retyping the amount makes the removal start from the original text, not from the
    // round-tripped one.
    f.Type(c.amount);
    RemoveVat(f.edit1, f.Expect(c.tva), f.seps);
    EXPECT_EQ(f.edit1.Text(), f.Expect(c.taken_off)) << c.rule;
  }
}

TEST(Vat, TheNewAmountIsConvertedAtOnce) {
  ConverterFixture f;
  f.Type("100");
  AddVat(f.edit1, "19,6", f.seps);
  EXPECT_EQ(f.edit1.Text(), "119,6000");
  // The converted result shows two decimals; 784,52 is 119.6 × 6.55957 cut to two places.
  EXPECT_EQ(f.Result(), "784,52");
}

TEST(Vat, BadTextsRaiseTheParseErrorAndKeepTheAmount) {
  struct Case {
    const char* rule;
    const char* amount;
    const char* tva;
    const char* message;
  };
  // The message quotes the text that failed. Where both texts are bad, the percentage is the one
  // named, and a single blank is not handled as an empty amount.
  const Case cases[] = {
      {"bad percentage", "100", "abc", "'abc' n'est pas une valeur en virgule flottante correcte"},
      {"percentage named first", "12x", "1..2",
       "'1..2' n'est pas une valeur en virgule flottante correcte"},
      {"bad amount", "12x", "19,6", "'12x' n'est pas une valeur en virgule flottante correcte"},
      {"single blank amount", " ", "19,6",
       "' ' n'est pas une valeur en virgule flottante correcte"},
  };
  for (const Case& c : cases) {
    TextHolder amount(c.amount);
    // Both functions run against the same holder, and after each one the amount must still hold
    // its original text.
    for (auto* button : {&AddVat, &RemoveVat}) {
      try {
        button(amount, c.tva, FrenchSeparators());
        ADD_FAILURE() << c.rule << ": no error";
      } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), c.message) << c.rule;
      }
      EXPECT_EQ(amount.Text(), c.amount) << c.rule;
    }
  }
}

// An empty amount returns before the percentage is parsed, so even this text raises nothing and
// on_change never fires.
TEST(Vat, EmptyAmountDoesNothing) {
  TextHolder amount("");
  int changes = 0;
  amount.on_change = [&] { ++changes; };
  AddVat(amount, "not even parsed", FrenchSeparators());
  RemoveVat(amount, "not even parsed", FrenchSeparators());
  EXPECT_EQ(amount.Text(), "");
  EXPECT_EQ(changes, 0);
}

// Taking off -100% divides by 1 + (-100)/100 = 0, which raises EMathError and leaves the amount as
// it was.
TEST(Vat, TakingOffAHundredPercentOffIsAMathError) {
  TextHolder amount("100");
  EXPECT_THROW(RemoveVat(amount, "-100", FrenchSeparators()), EMathError);
  EXPECT_EQ(amount.Text(), "100");
}

}  // namespace
}  // namespace kolvane
