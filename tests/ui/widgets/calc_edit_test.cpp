// The calculator edit on its own, in a small window, with pinned separators.
#include "ui/widgets/calc_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "tests/ui/ui_fixture.h"

namespace kolvane::testing {
namespace {

// Each test builds a fresh window holding the calculator edit and a plain line edit; the second is
// there only to take the focus away, so the edit's leave-focus formatting can be seen.
class CalcEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window_);
    edit_ = new CalcEdit(kSeps, &window_);
    other_ = new QLineEdit(&window_);
    layout->addWidget(edit_);
    layout->addWidget(other_);
    window_.show();
    window_.activateWindow();
    // Focus changes and key clicks need an active window; the wait ends on activation, and the
    // guard only stops a hang.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_, kGuardMs));
  }

  // Tab reason, as a keyboard user would move in; the assert checks that the move happened before
  // any keys are sent.
  void Focus(QWidget* widget) {
    widget->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(widget->hasFocus());
  }

  std::string Text() const { return edit_->text().toStdString(); }
  // What the edit draws, which differs from text() when it lacks the focus and shows the value
  // grouped.
  std::string Painted() const { return edit_->PaintedText().toStdString(); }
  CalculatorPopup& Popup() const { return edit_->Popup(); }
  std::string Display() const { return Popup().DisplayText().toStdString(); }

  // Popup keys are found by object name, so renaming a button in the popup breaks these lookups.
  void ClickKey(const char* name) {
    auto* key = Popup().findChild<QToolButton*>(QString::fromLatin1(name));
    ASSERT_NE(key, nullptr) << name;
    key->click();
  }

  void OpenWithButton() {
    QTest::mouseClick(&edit_->Button(), Qt::LeftButton);
    ASSERT_TRUE(Popup().isVisible());
  }

  // Declared first, so the recorder is in place before the edit is built and is removed only after
  // the window and its children are destroyed.
  ErrorBoxRecorder errors_;
  QWidget window_;
  CalcEdit* edit_;
  QLineEdit* other_;
};

TEST_F(CalcEditTest, TheTextIsTheValueWithAtMostTwoDecimals) {
  EXPECT_EQ(Text(), "");
  // Shown rounded to two decimals (5.125 gives 5,13) while Value() keeps the exact 5.125.
  edit_->SetValue(5.125L);
  EXPECT_EQ(Text(), "5,13");
  EXPECT_EQ(edit_->Value(), 5.125L);
  edit_->SetValue(0);
  EXPECT_EQ(Text(), "");
  edit_->SetValue(1234567.891);
  EXPECT_EQ(Text(), "1234567,89");
  // Without the focus it paints the value grouped.
  EXPECT_EQ(Painted(), "1\u202F234\u202F567,89");
  EXPECT_FALSE(edit_->grab().isNull());
  // A value too large for two decimals keeps its general format.
  edit_->SetValue(1.5e20L);
  EXPECT_EQ(Text(), "1,5E20");
}

TEST_F(CalcEditTest, ASetTextTakesTheValueOfAGroupedResult) {
  edit_->SetNumberText("6\u202F559,57");
  EXPECT_EQ(edit_->Value(), 6559.57L);
  EXPECT_EQ(Text(), "6559,57");
  edit_->SetNumberText("2.5");
  EXPECT_EQ(Text(), "2,5");
  edit_->SetNumberText("-");
  EXPECT_EQ(Text(), "");
  // A failed conversion throws and leaves the field empty with value zero.
  EXPECT_THROW(edit_->SetNumberText("abc"), EConvertError);
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(edit_->Value(), 0);
}

TEST_F(CalcEditTest, TypingKeepsWhatWasTypedUntilTheFocusLeaves) {
  Focus(edit_);
  QTest::keyClicks(edit_, "5.125");
  // "." is the decimal separator typed another way.
  EXPECT_EQ(Text(), "5,125");
  EXPECT_EQ(Painted(), "5,125");
  Focus(other_);
  // Leaving the focus rounds the shown text to 5,13 but keeps the typed value 5.125.
  EXPECT_EQ(Text(), "5,13");
  EXPECT_EQ(edit_->Value(), 5.125L);
  // Leaving an untouched text keeps the value's digits.
  Focus(edit_);
  Focus(other_);
  EXPECT_EQ(edit_->Value(), 5.125L);
  EXPECT_TRUE(ErrorBoxRecord::Texts().empty());
}

TEST_F(CalcEditTest, TypingRefusesWhatIsNoNumber) {
  Focus(edit_);
  // Trace: kept are the first minus, 1, 2, the first comma, 3, 4 and 5; the letter, the second
  // minus, the second comma, the space, E and plus are refused, giving -12,345, which rounds to
  // -12,35 on leaving.
  QTest::keyClicks(edit_, "-1a2-,3,4 E5+");
  EXPECT_EQ(Text(), "-12,345");
  Focus(other_);
  EXPECT_EQ(Text(), "-12,35");
}

TEST_F(CalcEditTest, PastingAGroupedResultDropsItsGroups) {
  Focus(edit_);
  QApplication::clipboard()->setText(QString::fromUtf8("6\u202F559,57"));
  edit_->paste();
  EXPECT_EQ(Text(), "6559,57");
  // A paste that holds no number is refused whole and leaves the previous text.
  QApplication::clipboard()->setText(QStringLiteral("12 EUR"));
  edit_->paste();
  EXPECT_EQ(Text(), "6559,57");
}

TEST_F(CalcEditTest, TheButtonOpensTheCalculatorUnderTheField) {
  edit_->SetValue(5.125L);
  OpenWithButton();
  // The offscreen platform may shift a window by its 2-pixel pretend frame.
  const QPoint off = Popup().geometry().topLeft() - edit_->mapToGlobal(QPoint(0, edit_->height()));
  // The popup's top-left should sit at the field's bottom-left in global coordinates, within a
  // Manhattan distance of 4 pixels to allow the frame on either axis.
  EXPECT_LE(off.manhattanLength(), 4) << off.x() << "," << off.y();
  // It starts from the value with all its digits.
  EXPECT_EQ(Display(), "5,125");
  QTest::keyClick(&Popup(), Qt::Key_Escape);
  EXPECT_FALSE(Popup().isVisible());
  // Alt+Down opens it from the keyboard, from the number typed.
  Focus(edit_);
  edit_->selectAll();
  // selectAll first so 42 replaces the shown value; Alt+Down then opens on the typed 42 though the
  // focus never left.
  QTest::keyClicks(edit_, "42");
  QTest::keyClick(edit_, Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(Popup().isVisible());
  EXPECT_EQ(Display(), "42");
}

TEST_F(CalcEditTest, KeyboardSequencesAndAccept) {
  OpenWithButton();
  // Trace: 1, 2, plus, 3 shows only the operand being typed, 3; Return evaluates 12+3, closes the
  // popup and writes 15.
  QTest::keyClicks(&Popup(), "12+3");
  EXPECT_EQ(Display(), "3");
  QTest::keyClick(&Popup(), Qt::Key_Return);
  EXPECT_FALSE(Popup().isVisible());
  EXPECT_EQ(Text(), "15");
  EXPECT_EQ(edit_->Value(), 15);

  OpenWithButton();
  QTest::keyClicks(&Popup(), "7.25");
  // 7.25, then Backspace gives 7,2, F9 negates it to -7,2, and keypad Enter accepts like Return.
  QTest::keyClick(&Popup(), Qt::Key_Backspace);
  QTest::keyClick(&Popup(), Qt::Key_F9);
  EXPECT_EQ(Display(), "-7,2");
  QTest::keyClick(&Popup(), Qt::Key_Enter);
  EXPECT_EQ(Text(), "-7,2");
}

// Escape and the Cancel key each close the popup and leave the previous 8 in place.
TEST_F(CalcEditTest, CancellingChangesNothing) {
  edit_->SetValue(8);
  OpenWithButton();
  QTest::keyClicks(&Popup(), "99");
  QTest::keyClick(&Popup(), Qt::Key_Escape);
  EXPECT_FALSE(Popup().isVisible());
  EXPECT_EQ(Text(), "8");
  OpenWithButton();
  QTest::keyClicks(&Popup(), "99");
  ClickKey("Cancel");
  EXPECT_FALSE(Popup().isVisible());
  EXPECT_EQ(Text(), "8");
}

TEST_F(CalcEditTest, MouseKeysAndThePercentage) {
  OpenWithButton();
  // Trace: 2 × 3 % takes 3 percent of 2, showing 0,06.
  for (const char* key : {"Key2", "KeyMultiply", "Key3", "KeyPercent"}) ClickKey(key);
  EXPECT_EQ(Display(), "0,06");
  ClickKey("Accept");
  EXPECT_EQ(Text(), "0,06");
  OpenWithButton();
  // Trace: Clear, then 1,5 typed, negated to -1,5, and Backspace removes the 5, leaving -1,.
  for (const char* key : {"KeyClear", "Key1", "KeyDecimal", "Key5", "KeySign", "KeyBackspace"})
    ClickKey(key);
  EXPECT_EQ(Display(), "-1,");
  EXPECT_EQ(Popup().findChild<QToolButton*>("KeyDecimal")->text(), ",");
}

TEST_F(CalcEditTest, DivisionByZeroShowsAnErrorAndChangesNothing) {
  edit_->SetValue(4);
  OpenWithButton();
  for (const char* key : {"Key7", "KeyDivide", "Key0", "KeyEquals"}) ClickKey(key);
  // The error replaces the display, and neither Accept nor Return closes the popup while it shows;
  // only Escape does, and the field keeps 4.
  EXPECT_EQ(Display(), "Division par zéro");
  ClickKey("Accept");
  EXPECT_TRUE(Popup().isVisible());
  QTest::keyClick(&Popup(), Qt::Key_Return);
  EXPECT_TRUE(Popup().isVisible());
  QTest::keyClick(&Popup(), Qt::Key_Escape);
  EXPECT_FALSE(Popup().isVisible());
  EXPECT_EQ(Text(), "4");
}

// The glyph is 12 by 14 in both states, and the button's face changes when it is pressed down.
TEST(CalculatorGlyph, HasTwoStates) {
  const QImage normal = CalculatorGlyph(false);
  const QImage down = CalculatorGlyph(true);
  EXPECT_EQ(normal.size(), QSize(12, 14));
  EXPECT_EQ(down.size(), normal.size());
  EXPECT_NE(normal, down);
  CalcButton button;
  button.resize(17, 17);
  const QImage up_face = button.grab().toImage();
  button.setDown(true);
  EXPECT_NE(button.grab().toImage(), up_face);
}

}  // namespace
}  // namespace kolvane::testing
