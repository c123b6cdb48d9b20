/*
 * Checks that TakesFrenchPlural, given a number read from text, gives the plural from magnitude
 * two on whatever the sign or exponent form: -2 and 1.5E3 are plural, while 2E-1, -1.5 and
 * 1.999999999999999999 stay singular.
 */
#include "core/french_plural.h"

#include <gtest/gtest.h>

#include "core/number_grammar.h"

namespace kolvane {
namespace {

TEST(TakesFrenchPlural, FromTwoOnWhateverTheSignAndTheForm) {
  struct Case {
    const char* number;
    bool plural;
  };
  const Case cases[] = {
      {"0", false},
      {"0.5", false},
      {"1", false},
      {"1.99", false},
      {"-1.5", false},
      {"2", true},
      {"-2", true},
      {"10", true},
      {"1.5E3", true},
      {"1E18", true},
      {"2E-1", false},
      {"19.6", true},
      {"1.999999999999999999", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TakesFrenchPlural(*ReadNumber(c.number, Separators{})), c.plural) << c.number;
  }
}

}  // namespace
}  // namespace kolvane
