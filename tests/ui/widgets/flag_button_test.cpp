// The flag buttons on their own: pressed by the mouse, the keyboard and a reader's action,
// moved between by the arrows, and marked by the program alone.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <array>

#include "tests/ui/wait_for.h"
#include "ui/widgets/flag_button.h"

namespace kolvane::testing {
namespace {

// Twelve flags laid out in 3 columns by 4 rows, index i at column i % 3 and row i / 3, all filled
// with the same solid blue picture so that painted pixels can be compared.
class FlagButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.resize(120, 100);
    QImage picture(24, 16, QImage::Format_RGB32);
    picture.fill(QColor(0, 85, 164));
    for (int i = 0; i < 12; ++i) {
      flags_[i] = new FlagButton(&window_);
      flags_[i]->setGeometry(4 + 32 * (i % 3), 4 + 24 * (i / 3), 24, 16);
      flags_[i]->setPixmap(QPixmap::fromImage(picture));
    }
    // Given 3 columns, matching the geometry above, which the arrow cases rely on.
    ArrangeFlagGrid(flags_, 3);
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_, kGuardMs));
  }

  QWidget window_;
  std::array<FlagButton*, 12> flags_{};
};

// Space, Return, keypad Enter, a left click and the reader's press action count one click each,
// five in all.
TEST_F(FlagButtonTest, SpaceEnterTheMouseAndThePressActionEachPressOnce) {
  FlagButton& flag = *flags_[4];
  QSignalSpy clicks(&flag, &QAbstractButton::clicked);
  flag.setFocus(Qt::TabFocusReason);
  QTest::keyClick(&flag, Qt::Key_Space);
  QTest::keyClick(&flag, Qt::Key_Return);
  QTest::keyClick(&flag, Qt::Key_Enter, Qt::KeypadModifier);
  QTest::mouseClick(&flag, Qt::LeftButton, {}, flag.rect().center());
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&flag);
  ASSERT_NE(reader->actionInterface(), nullptr);
  reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(clicks.count(), 5);
  // Only the program moves the mark.
  EXPECT_FALSE(flag.isChecked());
  // A right click is not a press: the count stays at five.
  QTest::mouseClick(&flag, Qt::RightButton, {}, flag.rect().center());
  EXPECT_EQ(clicks.count(), 5);
}

TEST_F(FlagButtonTest, TheMouseNeverTakesTheFocus) {
  window_.setFocus();
  QTest::mouseClick(flags_[0], Qt::LeftButton, {}, flags_[0]->rect().center());
  // Tab-only focus policy, so a click presses the button without taking the focus.
  EXPECT_FALSE(flags_[0]->hasFocus());
  EXPECT_EQ(flags_[0]->focusPolicy(), Qt::TabFocus);
}

TEST_F(FlagButtonTest, TheArrowsMoveTheFocusInTheGridAndStopAtItsEdges) {
  struct Case {
    int from;
    Qt::Key key;
    int to;
  };
  // Moves stay within a row or column: 2 Right and 5 Right stay at the right edge, 3 Left at the
  // left, 1 Up at the top and 10 Down at the bottom, with no wrap to the next row.
  const Case cases[] = {
      {0, Qt::Key_Right, 1}, {1, Qt::Key_Left, 0},   {4, Qt::Key_Up, 1},    {4, Qt::Key_Down, 7},
      {2, Qt::Key_Right, 2}, {3, Qt::Key_Left, 3},   {1, Qt::Key_Up, 1},    {10, Qt::Key_Down, 10},
      {9, Qt::Key_Up, 6},    {11, Qt::Key_Left, 10}, {5, Qt::Key_Right, 5},
  };
  for (const Case& c : cases) {
    flags_[c.from]->setFocus(Qt::TabFocusReason);
    // A spy per case, on the button the key is sent to.
    QSignalSpy clicks(flags_[c.from], &QAbstractButton::clicked);
    QTest::keyClick(flags_[c.from], c.key);
    EXPECT_TRUE(flags_[c.to]->hasFocus()) << c.from << " key " << c.key << " to " << c.to;
    EXPECT_EQ(clicks.count(), 0) << "an arrow only moves the focus";
  }
}

TEST_F(FlagButtonTest, AReaderSeesARadioButtonCheckedWhenMarked) {
  FlagButton& flag = *flags_[0];
  flag.setAccessibleName(QStringLiteral("France, franc"));
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&flag);
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->role(), QAccessible::RadioButton);
  EXPECT_EQ(reader->text(QAccessible::Name), QStringLiteral("France, franc"));
  EXPECT_TRUE(reader->state().checkable);
  EXPECT_TRUE(reader->state().focusable);
  EXPECT_FALSE(reader->state().checked);
  // Set by the program, the mark shows to the reader at once as checked.
  flag.setChecked(true);
  EXPECT_TRUE(reader->state().checked);
  EXPECT_TRUE(
      reader->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

TEST_F(FlagButtonTest, TheFocusFrameShowsOnlyWithTheFocus) {
  FlagButton& flag = *flags_[0];
  window_.setFocus();
  flag.setAttribute(Qt::WA_UnderMouse, false);  // no hover frame, wherever the pointer is
  QImage plain = flag.grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Without focus, the corner and the centre show the picture's blue.
  EXPECT_EQ(plain.pixelColor(0, 0), QColor(0, 85, 164));
  EXPECT_EQ(plain.pixelColor(12, 8), QColor(0, 85, 164));
  flag.setFocus(Qt::TabFocusReason);
  QImage focused = flag.grab().toImage().convertToFormat(QImage::Format_RGB32);
  // With focus, the outer pixel turns black and the next one in turns white, a two-colour frame;
  // the centre still shows the picture.
  EXPECT_EQ(focused.pixelColor(0, 0), QColor(0, 0, 0));
  EXPECT_EQ(focused.pixelColor(1, 1), QColor(255, 255, 255));
  EXPECT_EQ(focused.pixelColor(12, 8), QColor(0, 85, 164));
}

}  // namespace
}  // namespace kolvane::testing
