// The window's shape: the region sequences, the opening and closing animations, the
// on-top box and dragging by the background.
#include <QCursor>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

#include "settings/settings_file.h"
#include "tests/ui/ui_fixture.h"
#include "ui/shape/window_shape.h"

namespace kolvane::testing {
namespace {

// The window's designed size; the sequences and ellipse points below are worked from it.
const QSize kDesigned(336, 323);

TEST(ShapeSequences, AtTheDesignedSize) {
  std::vector<QSize> opening = OpeningSizes(kDesigned);
  // 108 sizes from 0, then 3, up to 321, as a step of 3 gives (321 / 3 + 1 = 108); 321 is the last
  // multiple of 3 below the smaller side, 323.
  ASSERT_EQ(opening.size(), 108u);
  EXPECT_EQ(opening.front(), QSize(0, 0));
  EXPECT_EQ(opening[1], QSize(3, 3));
  EXPECT_EQ(opening.back(), QSize(321, 321));

  // Both sides shrink by 3 a step: 336 x 323, then 333 x 320, and after 107 steps 336 - 321 = 15
  // by 323 - 321 = 2.
  std::vector<QSize> closing = ClosingSizes(kDesigned);
  ASSERT_EQ(closing.size(), 108u);
  EXPECT_EQ(closing.front(), kDesigned);
  EXPECT_EQ(closing[1], QSize(333, 320));
  EXPECT_EQ(closing.back(), QSize(15, 2));
}

TEST(ShapeSequences, SmallAndEmptyWindows) {
  struct Case {
    const char* rule;
    QSize window;
    std::vector<QSize> opening, closing;
  } cases[] = {
      {"empty window: nothing either way", {0, 0}, {}, {}},
      {"one pixel: the empty circle, then the pixel", {1, 1}, {{0, 0}}, {{1, 1}}},
      {"three wide: no circle of side 3", {3, 5}, {{0, 0}}, {{3, 5}}},
      {"flat window: the smaller side bounds both", {10, 4}, {{0, 0}, {3, 3}}, {{10, 4}, {7, 1}}},
  };
  // From these cases, an opening circle must be strictly smaller than the window's smaller side (3
  // is refused for a 3-wide window, allowed for a 4-high one), and a closing size needs both sides
  // positive (10 x 4 gives 7 x 1, and the next, 4 x -2, is dropped).
  for (const Case& c : cases) {
    EXPECT_EQ(OpeningSizes(c.window), c.opening) << c.rule;
    EXPECT_EQ(ClosingSizes(c.window), c.closing) << c.rule;
  }
}

TEST(EllipseShapeTest, TheEllipseAndTheEmptyShape) {
  QRegion full = EllipseShape(kDesigned);
  // The ellipse reaches every edge of the window, yet the corner points lie outside it.
  EXPECT_EQ(full.boundingRect(), QRect(QPoint(0, 0), kDesigned));
  EXPECT_TRUE(full.contains(QPoint(168, 161)));
  EXPECT_FALSE(full.contains(QPoint(0, 0)));
  EXPECT_FALSE(full.contains(QPoint(335, 322)));
  // Not empty (an empty mask shows the whole window), yet nothing of the window.
  QRegion none = EllipseShape(QSize(0, 0));
  EXPECT_FALSE(none.isEmpty());
  EXPECT_TRUE(none.intersected(QRect(QPoint(0, 0), kDesigned)).isEmpty());
}

class WindowShapeTest : public WindowTest {
 protected:
  // The settings are written before Build because the form reads them while it is built; ouverture
  // true switches the opening off and fermeture true the closing, as the tests below show.
  void BuildWith(bool ouverture, bool fermeture, bool on_top = true) {
    StoredSettings stored;
    stored.ouverture = ouverture;
    stored.fermeture = fermeture;
    stored.on_top = on_top;
    WriteSettings(SettingsFile(), stored, kSeps);
    Build();
    Record();
  }
  // Each region the shaper applies is appended in order, so a test can compare the whole sequence;
  // clearing drops shapes from earlier steps.
  void Record() {
    applied_.clear();
    form_->shaper().on_apply = [this](const QRegion& region) { applied_.push_back(region); };
  }
  static std::vector<QRegion> Shapes(const std::vector<QSize>& sizes) {
    std::vector<QRegion> shapes;
    for (QSize size : sizes) shapes.push_back(EllipseShape(size));
    return shapes;
  }
  // The move goes straight to the background picture with `buttons` held; the window's new place
  // follows the cursor set by QCursor::setPos, not `at`.
  void SendMove(Qt::MouseButtons buttons, QPoint at) {
    QWidget& image = Control("Image");
    QMouseEvent move(QEvent::MouseMove, at, image.mapToGlobal(at), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QApplication::sendEvent(&image, &move);
  }

  std::vector<QRegion> applied_;
};

TEST_F(WindowShapeTest, TheOpeningGrowsCirclesThenTheFullEllipse) {
  BuildWith(/*ouverture=*/false, /*fermeture=*/false);
  ShowAndSettle();
  // The first frame's shape, then the animation, then the window's own ellipse.
  std::vector<QRegion> expected = Shapes({QSize(0, 0)});
  for (const QRegion& circle : Shapes(OpeningSizes(kDesigned))) expected.push_back(circle);
  expected.push_back(EllipseShape(kDesigned));
  EXPECT_EQ(applied_, expected);
  EXPECT_EQ(form_->mask(), EllipseShape(kDesigned));
}

TEST_F(WindowShapeTest, WithoutTheOpeningTheFullEllipseAtOnce) {
  BuildWith(/*ouverture=*/true, /*fermeture=*/false);
  ShowAndSettle();
  // Both applications seen with the opening, at the first frame and at the end, still happen, each
  // with the full ellipse.
  EXPECT_EQ(applied_, Shapes({kDesigned, kDesigned}));
  EXPECT_EQ(form_->mask(), EllipseShape(kDesigned));
}

TEST_F(WindowShapeTest, LaterActivationsReplayNothing) {
  BuildWith(false, false);
  ShowAndSettle();
  form_->shaper().Apply(QSize(100, 50));  // any shape: it must stay
  applied_.clear();
  form_->hide();
  form_->show();
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get(), kGuardMs));
  // An activation is also sent by hand, so the check holds whether or not the platform delivered
  // one; the odd 100 x 50 mask staying shows no shape was applied again.
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(form_.get(), &activate);
  EXPECT_FALSE(form_->animation().IsRunning());
  EXPECT_TRUE(applied_.empty());
  EXPECT_EQ(form_->mask(), EllipseShape(QSize(100, 50)));
}

TEST_F(WindowShapeTest, TheOpeningTakesNoInput) {
  BuildWith(false, false);
  form_->show();
  // Seen between two of its steps, however slow the machine: the opening still plays.
  ASSERT_TRUE(WaitFor([&] { return form_->activations() > 0; }));
  ASSERT_TRUE(form_->animation().IsRunning());
  const std::string currency = Text("GroupBox2");
  // While the opening plays, the click and the typed 5 have no effect: the currency stays and
  // Edit1 stays at 0; after Settle the same click works.
  Click("Image2");
  Type("Edit1", "5");
  Settle();
  EXPECT_EQ(Text("GroupBox2"), currency);
  EXPECT_EQ(Text("Edit1"), "0");
  Click("Image2");
  EXPECT_EQ(Text("GroupBox2"), "Peseta");
}

TEST_F(WindowShapeTest, TheClosingShrinksThenCloses) {
  BuildWith(true, /*fermeture=*/false);
  ShowAndSettle();
  applied_.clear();
  Click("BitBtn1");
  EXPECT_TRUE(form_->isVisible());  // the animation runs first
  Settle();
  EXPECT_EQ(applied_, Shapes(ClosingSizes(kDesigned)));
  EXPECT_EQ(applied_.size(), 108u);
  // The last shape is the 15 x 2 sliver worked out above, and only after it is the window hidden.
  EXPECT_EQ(applied_.back(), EllipseShape(QSize(15, 2)));
  EXPECT_FALSE(form_->isVisible());
  EXPECT_TRUE(ErrorBoxRecord::Texts().empty());
}

TEST_F(WindowShapeTest, WithoutTheClosingItClosesAtOnce) {
  BuildWith(true, /*fermeture=*/true);
  ShowAndSettle();
  applied_.clear();
  Click("BitBtn1");
  // With the closing switched off the window is hidden within the click itself, with no shape
  // applied.
  EXPECT_FALSE(form_->isVisible());
  EXPECT_FALSE(form_->animation().IsRunning());
  EXPECT_TRUE(applied_.empty());
}

TEST_F(WindowShapeTest, TheOnTopBoxSetsTheFlagAndTheFullEllipse) {
  // Checked by LoadSettings during construction, before any native window exists.
  BuildWith(true, true, /*on_top=*/true);
  EXPECT_TRUE(form_->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(form_->mask(), EllipseShape(kDesigned));
  ShowAndSettle();
  QWindow* native = form_->windowHandle();
  ASSERT_NE(native, nullptr);
  EXPECT_TRUE(native->flags() & Qt::WindowStaysOnTopHint);

  for (bool on : {false, true}) {
    // Each round starts from a sliver, so the check below shows a toggle puts the full ellipse
    // back whatever shape was there.
    form_->shaper().Apply(QSize(15, 2));  // whatever shape came before
    Box("CheckBox2").click();
    EXPECT_EQ(bool(native->flags() & Qt::WindowStaysOnTopHint), on);
    EXPECT_EQ(bool(form_->windowFlags() & Qt::WindowStaysOnTopHint), on);
    EXPECT_EQ(form_->windowHandle(), native);  // changed in place, not re-created
    EXPECT_TRUE(form_->isVisible());
    EXPECT_EQ(form_->mask(), EllipseShape(kDesigned));
  }
}

TEST_F(WindowShapeTest, UncheckedAtStartTheWindowIsNormal) {
  BuildWith(true, true, /*on_top=*/false);
  EXPECT_FALSE(form_->windowFlags() & Qt::WindowStaysOnTopHint);
  // Frameless holds either way; only the on-top hint follows the stored setting.
  EXPECT_TRUE(form_->windowFlags() & Qt::FramelessWindowHint);
}

TEST_F(WindowShapeTest, DraggingKeepsTheGrabbedPointUnderTheCursor) {
  BuildWith(true, true);
  ShowAndSettle();
  // No move seen yet: offsets 0, 0 put the top-left corner at the cursor.
  QCursor::setPos(300, 200);
  SendMove(Qt::LeftButton, QPoint(10, 10));
  EXPECT_EQ(form_->pos(), QPoint(300, 200));

  const QPoint grabbed(50, 60);
  // A move with no button held records the grab point (50, 60); held moves then place the window
  // so that point is under the cursor, e.g. cursor (400, 300) puts the window at (350, 240) and
  // cursor (60, 70) at (10, 10).
  SendMove(Qt::NoButton, grabbed);
  for (QPoint cursor : {QPoint(400, 300), QPoint(420, 290), QPoint(60, 70)}) {
    QCursor::setPos(cursor);
    SendMove(Qt::LeftButton, grabbed);  // the picture's coordinates do not matter now
    EXPECT_EQ(form_->pos() + grabbed, cursor);
  }
  // Other controls do not drag.
  QPoint before = form_->pos();
  QCursor::setPos(500, 500);
  // Panel1 gets a left-held move with the cursor at a new place, yet the window must not move.
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(500, 500), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&Control("Panel1"), &move);
  EXPECT_EQ(form_->pos(), before);
}

}  // namespace
}  // namespace kolvane::testing
