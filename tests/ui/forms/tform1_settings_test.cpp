// LoadSettings applies a settings file to the window; SaveSettings writes what it shows.
#include "settings/settings_file.h"
#include "tests/ui/ui_fixture.h"

namespace kolvane::testing {
namespace {

class TForm1SettingsTest : public WindowTest {};

StoredSettings Peseta() {
  StoredSettings s;
  s.rate = 166.386L;
  s.currency_name = "Peseta";
  s.info_text = "1€=166.386 ESP";
  s.rounding = false;
  s.on_top = false;
  s.euro = false;
  s.ouverture = true;
  s.fermeture = true;
  s.point = true;
  s.tva = "5,5";
  return s;
}

TEST_F(TForm1SettingsTest, LoadSettingsSetsTheCaptionsBoxesAndLabels) {
  WriteSettings(SettingsFile(), Peseta(), kSeps);
  Build();
  EXPECT_EQ(Text("GroupBox2"), "Peseta");
  EXPECT_EQ(Text("Panel1"), "1€=166.386 ESP");
  EXPECT_FALSE(Box("CheckBox1").isChecked());
  EXPECT_FALSE(Box("CheckBox2").isChecked());
  EXPECT_EQ(Control("Label1").y(), 180);
  EXPECT_EQ(Control("GroupBox2").y(), 125);
  EXPECT_FALSE(state_.Euro);
  EXPECT_TRUE(state_.Ouverture && state_.Fermeture && state_.Point);
  EXPECT_EQ(state_.TVA, "5,5");
  // Nothing is converted at start: both fields keep the design's "0".
  EXPECT_EQ(Text("Edit1"), "0");
  EXPECT_EQ(Text("Edit2"), "0");
  Type("Edit1", "\b166,386");
  EXPECT_EQ(Text("Edit2"), "1,0000");
}

TEST_F(TForm1SettingsTest, TextsFromTheFileAreShownAsPlainText) {
  StoredSettings marked = Peseta();
  marked.currency_name = "<b>x</b>";
  marked.info_text = "<i>1€</i>";
  WriteSettings(SettingsFile(), marked, kSeps);
  Build();
  for (const char* name : {"GroupBox2", "Panel1"}) {
    EXPECT_EQ(Label(name).textFormat(), Qt::PlainText) << name;
  }
  EXPECT_EQ(Text("GroupBox2"), "<b>x</b>");
  EXPECT_EQ(Text("Panel1"), "<i>1€</i>");
}

TEST_F(TForm1SettingsTest, WithNoFileTheDefaultsApply) {
  Build();
  EXPECT_EQ(Text("GroupBox2"), "Franc");
  EXPECT_EQ(Text("Panel1"), "1€=6.55957 FrF");
  EXPECT_TRUE(Box("CheckBox1").isChecked());
  EXPECT_TRUE(Box("CheckBox2").isChecked());
  EXPECT_EQ(Control("Label1").y(), 125);
  EXPECT_EQ(Control("GroupBox2").y(), 180);
  EXPECT_TRUE(state_.Euro);
  EXPECT_EQ(state_.TVA, "19,6");
}

TEST_F(TForm1SettingsTest, SaveSettingsWritesWhatTheWindowShows) {
  Build();
  Click("Image5");
  Box("CheckBox1").click();
  Click("SpeedButton1");
  state_.TVA = "7";
  state_.Point = true;
  form_->SaveSettings();
  StoredSettings saved = ReadSettings(SettingsFile(), kSeps);
  EXPECT_EQ(saved.currency_name, "Lire Italienne");
  EXPECT_EQ(saved.info_text, "1€=1936.27 ITL");
  EXPECT_NEAR(static_cast<double>(saved.rate), 1936.27, 1e-3);
  EXPECT_FALSE(saved.rounding);
  EXPECT_TRUE(saved.on_top);
  EXPECT_FALSE(saved.euro);
  EXPECT_TRUE(saved.point);
  EXPECT_FALSE(saved.ouverture);
  EXPECT_EQ(saved.tva, "7");

  // And the next start shows it again.
  SettingsState next;
  TForm1 again(next, kSeps, TForm1Files{SettingsFile(), {QString(KOLVANE_ASSETS_DIR)}});
  EXPECT_EQ(again.design().GroupBox2->text(), "Lire Italienne");
  EXPECT_FALSE(again.design().CheckBox1->isChecked());
  EXPECT_EQ(again.design().Label1->y(), 180);
}

}  // namespace
}  // namespace kolvane::testing
