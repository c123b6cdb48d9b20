/*
 * Checks YearOfField against a table of fields: a year is read when, after blanks at both ends are
 * dropped, the field is four digits alone or four digits leading or ending a date; two-digit
 * years, five digits, a dangling or leading dash and words give no year.
 */
#include "cli/year_text.h"

#include <gtest/gtest.h>

namespace kolvane {
namespace {

TEST(YearOfField, ReadsAYearOrTheYearThatLeadsOrEndsADate) {
  const struct {
    std::string_view text;
    std::optional<int> year;
  } cases[] = {
      {"1985", 1985},
      {" 1985 ", 1985},
      {"1985 ", 1985},
      {"\t12/03/1985", 1985},
      {"1985-03\r", 1985},
      {"1985-03-12", 1985},
      {"1985/03", 1985},
      {"1985-03-12T10:00", 1985},
      {"12/03/1985", 1985},
      {"12.03.1985", 1985},
      {"3-1985", 1985},
      {"0950", 950},
      {"", std::nullopt},
      {"85", std::nullopt},
      {"12/03/85", std::nullopt},
      {"19850", std::nullopt},
      {"1985-", std::nullopt},
      {"-1985", std::nullopt},
      {"mars 1985", std::nullopt},
      {"1985 mars", std::nullopt},
      {"x1985", std::nullopt},
      {"19a5", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(YearOfField(c.text), c.year) << "'" << c.text << "'";
}

}  // namespace
}  // namespace kolvane
