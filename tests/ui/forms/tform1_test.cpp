// The main window's wiring, driven through its real controls.
#include <QTest>
#include <QUrl>

#include "settings/settings_file.h"
#include "tests/ui/ui_fixture.h"
#include "tests/ui/url_catcher.h"

namespace kolvane::testing {
namespace {

// Every test starts from a window already built with no settings file.
class TForm1Test : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Build();  // no settings file: the franc, euros typed, rounding on
  }
};

TEST_F(TForm1Test, TypingAnAmountShowsItInTheCurrency) {
  // Clicking a flag empties Edit1, so the typed keys make up the whole amount: 1 euro gives
  // 6.55957, rounded to 6,56.
  Click("Image1");
  EXPECT_EQ(Text("Edit1"), "");
  Type("Edit1", "1");
  EXPECT_EQ(Text("Edit2"), "6,56");
  // Appending 000 makes 1000 euros, or 6559.57, with the group separator of kSeps between the
  // thousands.
  Type("Edit1", "000");
  EXPECT_EQ(Text("Edit2"), "6\u202F559,57");
}

TEST_F(TForm1Test, AFlagResetsTheFieldsAndChangesTheCaptions) {
  Click("Image1");
  Type("Edit1", "100");
  ASSERT_EQ(Text("Edit2"), "655,96");
  // Choosing the peseta empties Edit1 and sets Edit2 to "0" but keeps the direction, so euros are
  // still typed.
  Click("Image2");
  EXPECT_EQ(Text("Edit1"), "");
  EXPECT_EQ(Text("Edit2"), "0");
  EXPECT_EQ(Text("GroupBox2"), "Peseta");
  EXPECT_EQ(Text("Panel1"), "1€=166.386 ESP");
  EXPECT_TRUE(state_.Euro);
  Type("Edit1", "1");
  // 1 × 166.386, rounded to two decimals.
  EXPECT_EQ(Text("Edit2"), "166,39");
}

TEST_F(TForm1Test, TheCaptionLabelsSizeToTheirTextOnceShown) {
  const char* const labels[] = {"Label1", "GroupBox2", "Label3", "Label2"};
  form_->show();
  // Fitted at their first painting, which comes after the window is exposed.
  EXPECT_TRUE(WaitFor([&] {
    for (const char* label : labels)
      if (Control(label).size() != Control(label).sizeHint()) return false;
    return true;
  }));
  for (const char* label : labels)
    EXPECT_EQ(Control(label).size(), Control(label).sizeHint()) << label;
  // A new currency caption is fitted again, while the box keeps its place at (130, 180).
  Click("Image11");
  EXPECT_EQ(Control("GroupBox2").size(), Control("GroupBox2").sizeHint());
  EXPECT_EQ(Control("GroupBox2").pos(), QPoint(130, 180));
}

TEST_F(TForm1Test, ChangerSwapsTheLabelsAndTheDirection) {
  Click("Image1");
  Type("Edit1", "100");
  Click("SpeedButton1");
  EXPECT_FALSE(state_.Euro);
  EXPECT_EQ(Control("Label1").y(), 180);
  EXPECT_EQ(Control("GroupBox2").y(), 125);
  EXPECT_EQ(Text("Edit1"), "");
  EXPECT_EQ(Text("Edit2"), "0");
  Type("Edit1", "100");
  // Now 100 francs are converted to euros: 100 / 6.55957 = 15.2449, shown as 15,24.
  EXPECT_EQ(Text("Edit2"), "15,24");
  Click("SpeedButton1");
  EXPECT_TRUE(state_.Euro);
  EXPECT_EQ(Control("Label1").y(), 125);
  EXPECT_EQ(Control("GroupBox2").y(), 180);
}

TEST_F(TForm1Test, TheRoundingBoxReRendersTheAmount) {
  Click("Image1");
  Type("Edit1", "100");
  ASSERT_EQ(Text("Edit2"), "655,96");
  Box("CheckBox1").click();
  // With rounding off, the same 655.957 shows four decimals.
  EXPECT_EQ(Text("Edit2"), "655,9570");
  Box("CheckBox1").click();
  EXPECT_EQ(Text("Edit2"), "655,96");
}

TEST_F(TForm1Test, AResultBeyondEighteenDigitsIsShownExactly) {
  Click("Image1");
  Type("Edit1", "999999999999999");
  Box("CheckBox1").click();
  // 999999999999999 × 6.55957 = 6559569999999993.44043. That is twenty significant digits, more
  // than a double holds, yet every digit up to the fourth decimal is shown.
  EXPECT_EQ(Text("Edit2"), "6\u202F559\u202F569\u202F999\u202F999\u202F993,4404");
}

TEST_F(TForm1Test, TheVatButtonsRewriteTheAmount) {
  state_.TVA = "19,6";
  Click("Image1");
  Type("Edit1", "100");
  Click("SpeedButton5");
  // The VAT multiplies the amount by 1.196, giving 119,6 rewritten with four decimals; Edit2
  // follows with 119.6 × 6.55957 = 784.52.
  EXPECT_EQ(Text("Edit1"), "119,6000");
  EXPECT_EQ(Text("Edit2"), "784,52");
  Click("SpeedButton4");
  // SpeedButton4 divides by 1.196 again, which gives back 100.
  EXPECT_EQ(Text("Edit1"), "100,0000");
  EXPECT_TRUE(ErrorBoxRecord::Texts().empty());
}

TEST_F(TForm1Test, ABadVatShowsTheErrorBoxAndKeepsTheAmount) {
  state_.TVA = "abc";
  Click("Image1");
  Type("Edit1", "100");
  // Each button shows the error box once and leaves both fields as they were, so two identical
  // texts are expected.
  for (const char* button : {"SpeedButton5", "SpeedButton4"}) {
    Click(button);
    EXPECT_EQ(Text("Edit1"), "100") << button;
    EXPECT_EQ(Text("Edit2"), "655,96") << button;
  }
  EXPECT_EQ(
      ErrorBoxRecord::Texts(),
      std::vector<std::string>(2, "'abc' n'est pas une valeur en virgule flottante correcte."));
  EXPECT_EQ(ErrorBoxRecord::Caption(), "kolvane");
}

TEST_F(TForm1Test, KeystrokesPassTheFilter) {
  Click("Image1");
  Type("Edit1", "1 +-.5");
  // Blanks and signs are dropped and "." becomes ","; 1.5 × 6.55957 = 9.839, shown as 9,84.
  EXPECT_EQ(Text("Edit1"), "1,5");
  EXPECT_EQ(Text("Edit2"), "9,84");
  // A lone "," reads as zero and stays; a lone "." is no number here and empties the field.
  Click("Image1");
  Type("Edit1", ".");
  EXPECT_EQ(Text("Edit1"), ",");
  EXPECT_EQ(Text("Edit2"), "0");
  Click("Image1");
  // With Point set, "." is kept as typed instead of becoming ",".
  state_.Point = true;
  Type("Edit1", ".");
  EXPECT_EQ(Text("Edit1"), "");
}

TEST_F(TForm1Test, DeleteSetsTheAmountToZeroFirst) {
  Click("Image1");
  Type("Edit1", "12");
  // 12 × 6.55957 = 78.71.
  ASSERT_EQ(Text("Edit2"), "78,71");
  Edit("Edit1").setCursorPosition(0);
  QTest::keyClick(&Control("Edit1"), Qt::Key_Delete);
  // The edit's own Delete then runs at the end of "0", and the amount 0 shows 0.
  EXPECT_EQ(Text("Edit1"), "0");
  EXPECT_EQ(Text("Edit2"), "0");
}

TEST_F(TForm1Test, TheCalculatorButtonsCopyBetweenTheFields) {
  Click("Image1");
  Edit("RxCalcEdit").setText("2");
  Click("SpeedButton2");
  EXPECT_EQ(Text("Edit1"), "2");
  // SpeedButton2 copies the calculator's 2 into Edit1 (2 × 6.55957 = 13.12); SpeedButton3 copies
  // the result back.
  EXPECT_EQ(Text("Edit2"), "13,12");
  Click("SpeedButton3");
  EXPECT_EQ(Text("RxCalcEdit"), "13,12");
}

TEST_F(TForm1Test, TheLinkAreasOpenTheMailAndTheSite) {
  // Catches the URLs the window asks to open, so no mail program or browser is started.
  UrlCatcher catcher;
  Click("Label4");
  Click("Label5");
  ASSERT_EQ(catcher.urls.size(), 2);
  EXPECT_EQ(catcher.urls[0].toString(), "mailto:kolvane@example.org");
  EXPECT_EQ(catcher.urls[1].scheme(), "https");
  EXPECT_EQ(catcher.urls[1].path(), "");
  // Both areas are hotspots with no text of their own, marked only by the pointing-hand cursor.
  for (const char* area : {"Label4", "Label5"}) {
    EXPECT_EQ(Control(area).cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(Label(area).text().isEmpty());
  }
}

TEST_F(TForm1Test, TheFlagsAloneHaveTooltips) {
  EXPECT_EQ(Control("Image1").toolTip(), "France");
  EXPECT_EQ(Control("Image7").toolTip(), "Pays-Bas");
  EXPECT_EQ(Control("Image12").toolTip(), "Portugal");
  for (const char* other : {"Edit1", "SpeedButton1", "CheckBox1", "Panel1", "Image"})
    EXPECT_TRUE(Control(other).toolTip().isEmpty()) << other;
}

TEST_F(TForm1Test, TheWindowIsFramelessAndDesignedToSize) {
  EXPECT_TRUE(form_->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(form_->size(), QSize(336, 323));
  EXPECT_TRUE(Edit("Edit2").isReadOnly());
  EXPECT_EQ(form_->focusWidget(), &Control("Edit1"));
  QWidget* next = &Control("Edit1");
  for (const char* name :
       {"Edit2", "RxCalcEdit", "CheckBox2", "BitBtn1", "BitBtn2", "BitBtn3", "CheckBox1"}) {
    // Widgets that never take focus are skipped, so the chain checked is the tab order the user
    // meets.
    next = next->nextInFocusChain();
    while (next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
    EXPECT_EQ(next->objectName(), name);
  }
}

TEST_F(TForm1Test, ClosingSavesTheSettingsUnlessTheWriteIsRefused) {
  Click("Image5");
  EXPECT_TRUE(form_->close());
  StoredSettings saved = ReadSettings(SettingsFile(), kSeps);
  EXPECT_EQ(saved.currency_name, "Lire Italienne");

  // A second window whose settings path lies in a folder that does not exist, so its save on close
  // has to fail.
  form_ = std::make_unique<TForm1>(
      state_, kSeps,
      TForm1Files{dir_.filePath("no/such/folder/kolvane.ini").toStdString(),
                  {QString(KOLVANE_ASSETS_DIR)}});
  // close() returns false: the window stays open when the write is refused.
  EXPECT_FALSE(form_->close());
  ASSERT_EQ(ErrorBoxRecord::Texts().size(), 1u);
  // rfind from position 0 can only match at the start, so this checks the message's prefix; the
  // path after it is not compared.
  EXPECT_EQ(ErrorBoxRecord::Texts()[0].rfind("Impossible d'écrire dans ", 0), 0u);
}

}  // namespace
}  // namespace kolvane::testing
