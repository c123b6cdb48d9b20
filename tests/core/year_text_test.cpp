/*
 * Checks that ReadYear accepts a year only as one to six digits, with blanks and line ends around
 * it allowed, and gives no value for anything else.
 */
#include "core/year_text.h"

#include <gtest/gtest.h>

namespace kolvane {
namespace {

TEST(ReadYear, TakesDigitsAloneUpToSix) {
  struct Case {
    const char* text;
    std::optional<int> year;
  };
  // Leading zeros are read away. Seven digits are refused even though the value fits an int. Any
  // sign, inner blank, suffix or digits of another script refuse the whole text.
  const Case cases[] = {
      {"1985", 1985},
      {" 2001\r\n", 2001},
      {"0999", 999},
      {"7", 7},
      {"999999", 999999},
      {"1000000", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"-1985", std::nullopt},
      {"+1985", std::nullopt},
      {"1985-03", std::nullopt},
      {"19 85", std::nullopt},
      {"1985a", std::nullopt},
      {"١٩٨٥", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadYear(c.text), c.year) << '"' << c.text << '"';
}

}  // namespace
}  // namespace kolvane
