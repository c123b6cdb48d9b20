// The pieces a screen reader and the keyboard meet beyond Qt's own: captions that toggle
// their boxes, the link areas, hidden decorations, titled displays and the names table.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <stdexcept>

#include "tests/ui/wait_for.h"
#include "ui/accessibility/reader_names.h"
#include "ui/accessibility/reader_view.h"
#include "ui/widgets/caption_click.h"
#include "ui/widgets/link_area.h"
#include "ui/widgets/titled_label.h"

namespace kolvane::testing {
namespace {

// InstallReaderView runs before any test builds its widgets.
class ReaderViewTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallReaderView(); }

  // Focus checks need the window active, not merely shown, so the wait is for activation, up to
  // kGuardMs.
  void ShowWindow() {
    window_.resize(200, 100);
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_, kGuardMs));
  }

  // The interface a screen reader sees for an object, or null when there is none.
  static QAccessibleInterface* Reader(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
  }

  // Parent of every widget a test makes with new, so they are deleted with it.
  QWidget window_;
};

TEST_F(ReaderViewTest, ACaptionTogglesItsBoxAndNamesIt) {
  auto* box = new QCheckBox(&window_);
  // Box and caption sit side by side with no overlap, so a click at the caption's centre lands on
  // the caption alone.
  box->setGeometry(0, 0, 13, 17);
  auto* caption = new QLabel(QStringLiteral("Valeur arrondie"), &window_);
  caption->setGeometry(16, 0, 100, 17);
  // Under test: clicks on the caption reach the box, and the box takes the caption's text as its
  // name.
  BindCaption(*caption, *box);
  int clicks = 0;
  QObject::connect(box, &QCheckBox::clicked, [&] { ++clicks; });
  ShowWindow();

  QTest::mouseClick(caption, Qt::LeftButton, {}, caption->rect().center());
  EXPECT_TRUE(box->isChecked());
  EXPECT_TRUE(box->hasFocus());
  QTest::mouseClick(caption, Qt::LeftButton, {}, caption->rect().center());
  EXPECT_FALSE(box->isChecked());
  // A right click must not toggle: the box stays unchecked and clicks stays at two.
  QTest::mouseClick(caption, Qt::RightButton, {}, caption->rect().center());
  // Pressed on the caption, released outside it: no click.
  QTest::mousePress(caption, Qt::LeftButton, {}, caption->rect().center());
  // (150, 40) lies outside the caption's 100 by 17 rectangle, so press and release do not make a
  // click.
  QTest::mouseRelease(caption, Qt::LeftButton, {}, QPoint(150, 40));
  EXPECT_FALSE(box->isChecked());
  // Two means the two left clicks fired QCheckBox::clicked, and neither the right button nor the
  // dragged press did.
  EXPECT_EQ(clicks, 2);

  EXPECT_EQ(Reader(box)->text(QAccessible::Name), QStringLiteral("Valeur arrondie"));
  // buddy is the QLabel link to the control it labels, which Qt uses for the label's mnemonic.
  EXPECT_EQ(caption->buddy(), box);
}

TEST_F(ReaderViewTest, ALinkAreaOpensFromTheMouseTheKeysAndThePressAction) {
  auto* link = new LinkArea(&window_);
  link->setGeometry(10, 10, 100, 20);
  link->setAccessibleName(QStringLiteral("kolvane@example.org"));
  int opened = 0;
  link->on_click = [&] { ++opened; };
  ShowWindow();

  // The focus is put on the window first so the click can be seen to leave it there.
  window_.setFocus();
  QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
  EXPECT_FALSE(link->hasFocus()) << "a click leaves the focus where it was";
  // Keys go to the focused widget, so the link takes the focus as Tab would give it.
  link->setFocus(Qt::TabFocusReason);
  // Return, keypad Enter and Space each open the link; the letter A must not, so the keys add
  // three.
  QTest::keyClick(link, Qt::Key_Return);
  QTest::keyClick(link, Qt::Key_Enter, Qt::KeypadModifier);
  QTest::keyClick(link, Qt::Key_Space);
  QTest::keyClick(link, Qt::Key_A);
  QAccessibleInterface* reader = Reader(link);
  ASSERT_NE(reader->actionInterface(), nullptr);
  reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // Five: one click, three keys and the press action.
  EXPECT_EQ(opened, 5);
  EXPECT_EQ(reader->role(), QAccessible::Link);
  EXPECT_EQ(reader->text(QAccessible::Name), QStringLiteral("kolvane@example.org"));
  EXPECT_TRUE(reader->state().focusable);
  // Tab focus only: the keyboard reaches the link, while a click does not give it the focus, as
  // checked above.
  EXPECT_EQ(link->focusPolicy(), Qt::TabFocus);
}

TEST_F(ReaderViewTest, AHiddenDecorationIsNotAmongItsWindowsChildren) {
  auto* picture = new QLabel(&window_);
  auto* edit = new QLabel(QStringLiteral("TVA"), &window_);
  // Only the picture is marked; the label made after it stays visible to the reader.
  HideFromReader(*picture);
  ShowWindow();
  QAccessibleInterface* reader = Reader(&window_);
  // The window's interface counts one child: the hidden picture is left out of child() and gets -1
  // from indexOfChild, while the label is child 0.
  ASSERT_EQ(reader->childCount(), 1);
  EXPECT_EQ(reader->child(0)->object(), edit);
  EXPECT_EQ(reader->indexOfChild(Reader(edit)), 0);
  EXPECT_EQ(reader->indexOfChild(Reader(picture)), -1);
  EXPECT_EQ(reader->role(), QAccessible::Window);
}

TEST_F(ReaderViewTest, ATitledLabelIsNamedByItsTitleAndItsText) {
  auto* clock = new TitledLabel(&window_);
  clock->setText(QStringLiteral("12:00:00"));
  // Without a title the name is the text alone.
  EXPECT_EQ(Reader(clock)->text(QAccessible::Name), QStringLiteral("12:00:00"));
  clock->SetReaderTitle(QStringLiteral("Horloge"));
  // With a title the name is the title, " : " and the text; it follows later text changes, while
  // text() keeps the bare text.
  EXPECT_EQ(Reader(clock)->text(QAccessible::Name), QStringLiteral("Horloge : 12:00:00"));
  clock->setText(QStringLiteral("12:00:01"));
  EXPECT_EQ(Reader(clock)->text(QAccessible::Name), QStringLiteral("Horloge : 12:00:01"));
  EXPECT_EQ(clock->text(), QStringLiteral("12:00:01"));
}

TEST_F(ReaderViewTest, TheNamesTableNamesItsControlsAndRefusesAnUnknownOne) {
  auto* edit = new QLabel(&window_);
  edit->setObjectName(QStringLiteral("Edit1"));
  // Each row gives an object name, an accessible name and an optional description; the control is
  // found by object name within the window.
  const ReaderText texts[] = {{"Edit1", "Résultat", "en francs"}};
  ApplyReaderTexts(window_, texts);
  EXPECT_EQ(edit->accessibleName(), QStringLiteral("Résultat"));
  EXPECT_EQ(edit->accessibleDescription(), QStringLiteral("en francs"));
  const ReaderText unknown[] = {{"Edit9", "Montant"}};
  // No child is named Edit9, so the whole table is refused with std::logic_error rather than
  // passed over.
  EXPECT_THROW(ApplyReaderTexts(window_, unknown), std::logic_error);
}

}  // namespace
}  // namespace kolvane::testing
