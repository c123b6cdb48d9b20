#include "core/ascii_text.h"

#include <gtest/gtest.h>

namespace kolvane {
namespace {

TEST(EqualsIgnoringCase, FoldsAsciiLettersOnly) {
  EXPECT_TRUE(EqualsIgnoringCase("frf", "FRF"));
  EXPECT_TRUE(EqualsIgnoringCase("FrF", "fRf"));
  EXPECT_TRUE(EqualsIgnoringCase("", ""));
  EXPECT_FALSE(EqualsIgnoringCase("FRF", "FR"));
  EXPECT_FALSE(EqualsIgnoringCase("FRF", "FRG"));
  // '@' and '`' sit one before 'A' and 'a': no letter, no folding.
  EXPECT_FALSE(EqualsIgnoringCase("@", "`"));
  EXPECT_FALSE(EqualsIgnoringCase("[", "{"));
  // Accented letters are bytes beyond ASCII, compared as they stand.
  EXPECT_FALSE(EqualsIgnoringCase("é", "É"));
  EXPECT_TRUE(EqualsIgnoringCase("année", "ANNéE"));
}

TEST(TrimBlanks, DropsEveryBlankAtBothEndsAndNoneInside) {
  EXPECT_EQ(TrimBlanks(" \t\r\n\v\f1985 03\r\n"), "1985 03");
  EXPECT_EQ(TrimBlanks("FRF"), "FRF");
  EXPECT_EQ(TrimBlanks(" \t \n"), "");
  EXPECT_EQ(TrimBlanks(""), "");
  // A no-break space is not a blank here.
  EXPECT_EQ(TrimBlanks("\u00A01 "), "\u00A01");
}

}  // namespace
}  // namespace kolvane
