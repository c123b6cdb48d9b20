/*
 * Tests the key filter and the Delete handling of the amount field. FilterAmountKey maps a typed
 * character to what the field receives, with U'\0' meaning the key is dropped. ZeroFieldOnDelete
 * sets the field to 0 before Delete reaches it, and that runs the converter's change handler.
 */
#include "form/entry_rules.h"

#include <gtest/gtest.h>

#include "tests/form/conversion_fixture.h"
#include "tests/form/text_holder.h"

namespace kolvane {
namespace {

using testing::EnglishSeparators;
using testing::FrenchSeparators;

TEST(FilterAmountKey, FiltersTheTypedCharacter) {
  struct Case {
    const char* rule;
    char32_t key;
    bool point;
    Separators seps;
    char32_t expected;
  };
  // A point becomes the locale's decimal separator unless the point flag is set. Blanks and signs
  // are dropped whatever the flag. Letters and other signs pass, left for the converter to refuse.
  const Case cases[] = {
      {"point becomes the comma of fr_FR", U'.', false, FrenchSeparators(), U','},
      {"point stays a point under en_US", U'.', false, EnglishSeparators(), U'.'},
      {"point kept as typed when asked", U'.', true, FrenchSeparators(), U'.'},
      {"any decimal separator", U'.', false, Separators{U'?', U'~'}, U'?'},
      {"comma passes", U',', false, EnglishSeparators(), U','},
      {"blank dropped", U' ', false, FrenchSeparators(), U'\0'},
      {"plus dropped", U'+', true, FrenchSeparators(), U'\0'},
      {"minus dropped", U'-', false, EnglishSeparators(), U'\0'},
      {"digits pass", U'7', false, FrenchSeparators(), U'7'},
      {"letters pass", U'a', false, FrenchSeparators(), U'a'},
      {"other signs pass", U'€', false, FrenchSeparators(), U'€'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FilterAmountKey(c.key, c.point, c.seps), c.expected) << c.rule;
  }
}

TEST(ZeroFieldOnDelete, DeleteSetsZeroBeforeTheFieldDeletes) {
  testing::ConverterFixture f;
  f.Type("10");
  ASSERT_EQ(f.Result(), "65,60");
  int key = kKeyDelete;
  // The key is left as it was, so the field still handles Delete. Setting 0 fires the change
  // handler, so the result reads 0 at once.
  ZeroFieldOnDelete(key, f.edit1);
  EXPECT_EQ(key, kKeyDelete) << "the key goes on to the field";
  EXPECT_EQ(f.edit1.Text(), "0");
  EXPECT_EQ(f.Result(), "0") << "a zero amount shows zero";
  // The field's own Delete then acts on "0" and the result follows it.
  f.edit1.SetText("");
  EXPECT_EQ(f.Result(), "0");
}

TEST(ZeroFieldOnDelete, OtherKeysChangeNothing) {
  TextHolder field("12");
  int key = 37;  // left arrow
  ZeroFieldOnDelete(key, field);
  EXPECT_EQ(field.Text(), "12");
  EXPECT_EQ(key, 37);
}

}  // namespace
}  // namespace kolvane
