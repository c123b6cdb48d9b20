/*
 * Checks that SeparatorsOf gives the decimal and thousands separators of Qt's locale data, one
 * QLocale per case, including group marks outside ASCII and the C locale.
 */
#include "locale/system_separators.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace kolvane {
namespace {

TEST(SeparatorsOf, FirstCharactersOfQtsLocaleData) {
  struct Case {
    const char* rule;
    QLocale locale;
    Separators expected;
  };
  const Case cases[] = {
      {"fr_FR groups with a narrow no-break space",
       QLocale(QLocale::French, QLocale::France),
       {U',', U'\u202F'}},
      {"en_US", QLocale(QLocale::English, QLocale::UnitedStates), {U'.', U','}},
      {"de_CH groups with a right single quotation mark",
       QLocale(QLocale::German, QLocale::Switzerland),
       {U'.', U'\u2019'}},
      {"the C locale", QLocale::c(), {U'.', U','}},
  };
  // SCOPED_TRACE tags any failing check with the case's rule.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const Separators seps = SeparatorsOf(c.locale);
    EXPECT_EQ(seps.decimal, c.expected.decimal);
    EXPECT_EQ(seps.thousands, c.expected.thousands);
  }
}

}  // namespace
}  // namespace kolvane
