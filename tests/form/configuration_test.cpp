// The configuration dialog's handlers over plain holders: the boxes store at once, the VAT
// only when OK finds a number.
#include "form/configuration.h"

#include <gtest/gtest.h>

#include "tests/form/text_holder.h"

namespace kolvane {
namespace {

const Separators kComma{U',', U'\u202f'};

class ConfigurationTest : public ::testing::Test {
 protected:
  // The handlers are hooked to the boxes' clicks, so SetChecked in a test runs the same handler a
  // click would.
  ConfigurationTest() {
    ouvertur_.on_click = [this] { configuration_.OuverturClick(); };
    fermetur_.on_click = [this] { configuration_.FermeturClick(); };
    point_.on_click = [this] { configuration_.PointClick(); };
  }

  SettingsState state_;
  TextHolder edit1_;
  CheckHolder ouvertur_, fermetur_, point_;
  // configuration_ is declared last, so the holders and state it is built on are constructed
  // before it.
  Configuration configuration_{{edit1_, ouvertur_, fermetur_, point_}, state_, kComma};
};

TEST_F(ConfigurationTest, OpeningShowsTheSettingsAndTheBoxesStoreAtOnce) {
  state_.Fermeture = true;
  state_.TVA = "5,5";
  configuration_.FormActivate();
  EXPECT_FALSE(ouvertur_.Checked());
  EXPECT_TRUE(fermetur_.Checked());
  EXPECT_FALSE(point_.Checked());
  // FormActivate writes TVA with two decimals under the comma separators, so 5,5 shows as 5,50.
  EXPECT_EQ(edit1_.Text(), "5,50");
  ouvertur_.SetChecked(true);
  point_.SetChecked(true);
  fermetur_.SetChecked(false);
  EXPECT_TRUE(state_.Ouverture && state_.Point);
  EXPECT_FALSE(state_.Fermeture);
}

TEST_F(ConfigurationTest, AVatThatIsNoNumberIsNeitherShownNorStored) {
  state_.TVA = "19.6";
  edit1_.SetText("7");
  // A stored TVA written with a point is no number under these separators. FormActivate throws
  // without rewriting the field.
  EXPECT_THROW(configuration_.FormActivate(), EConvertError);
  EXPECT_EQ(edit1_.Text(), "7") << "the field keeps its text";

  struct VatCase {
    const char* typed;
    const char* stored;  // nullptr: refused, TVA unchanged
  };
  // Empty text stores 0. Letters and the point form are both refused, and a refused entry leaves
  // TVA as it was before.
  const VatCase cases[] = {{"7,5", "7,5"}, {"", "0"}, {"abc", nullptr}, {"7.5", nullptr}};
  for (const VatCase& c : cases) {
    state_.TVA = "19,6";
    edit1_.SetText(c.typed);
    if (c.stored) {
      configuration_.StoreVat();
      EXPECT_EQ(state_.TVA, c.stored) << c.typed;
    } else {
      EXPECT_THROW(configuration_.StoreVat(), EConvertError) << c.typed;
      EXPECT_EQ(state_.TVA, "19,6") << c.typed;
    }
  }
}

}  // namespace
}  // namespace kolvane
