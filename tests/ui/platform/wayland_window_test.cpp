// The window where the platform cuts only input to the mask, places windows itself and
// cannot keep one on top (Wayland), played on the offscreen platform.
#include <QImage>
#include <QTest>

#include "settings/settings_file.h"
#include "tests/ui/ui_fixture.h"
#include "ui/platform/tray_icon.h"
#include "ui/platform/window_system.h"
#include "ui/shape/window_shape.h"

namespace kolvane::testing {
namespace {

class WaylandWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    SetWindowSystemForTests(WindowSystemAbilities{
        .cuts_to_mask = false, .places_windows = false, .keeps_on_top = false});
  }
  void TearDown() override {
    form_.reset();
    SetWindowSystemForTests(std::nullopt);
  }
  // `ouverture` set switches the opening off.
  void BuildWith(bool ouverture, bool on_top) {
    StoredSettings stored;
    stored.ouverture = ouverture;
    stored.fermeture = true;
    stored.on_top = on_top;
    WriteSettings(SettingsFile(), stored, kSeps);
    Build();
  }
  // The window's picture with its transparency: the alpha of each pixel asked for.
  std::vector<int> Alphas(std::initializer_list<QPoint> points) {
    QImage picture = form_->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    std::vector<int> alphas;
    for (QPoint p : points) alphas.push_back(qAlpha(picture.pixel(p)));
    return alphas;
  }
};

TEST_F(WaylandWindowTest, PaintsOnlyInsideItsShape) {
  // With the opening: its 108 shapes, each repainting only what changed, end on the full
  // ellipse.
  BuildWith(/*ouverture=*/false, /*on_top=*/false);
  EXPECT_TRUE(form_->testAttribute(Qt::WA_TranslucentBackground));
  ShowAndSettle();
  // The full ellipse: the corners clear, the centre and the middle of each side painted.
  const QPoint corners[] = {{1, 1}, {334, 1}, {1, 321}, {334, 321}};
  for (QPoint corner : corners) EXPECT_EQ(Alphas({corner}), std::vector<int>{0}) << corner.x();
  EXPECT_EQ(Alphas({{168, 161}, {3, 161}, {332, 161}, {168, 3}, {168, 319}}),
            (std::vector<int>{255, 255, 255, 255, 255}));
  // The mask still limits where input lands.
  EXPECT_EQ(form_->mask(), EllipseShape(form_->size()));

  // A step of an animation: a circle of 90 at the top-left corner; the flags, the fields
  // and the clock outside it are not drawn.
  form_->shaper().Apply(QSize(90, 90));
  EXPECT_EQ(Alphas({{45, 45}, {168, 161}, {300, 100}, {45, 100}}),
            (std::vector<int>{255, 0, 0, 0}));
  // Growing again paints what comes back into the shape.
  form_->shaper().ApplyFull();
  EXPECT_EQ(Alphas({{168, 161}, {300, 100}, {1, 1}}), (std::vector<int>{255, 255, 0}));
}

TEST_F(WaylandWindowTest, TheClipStaysAboveEveryControl) {
  BuildWith(true, false);
  QWidget* clip = form_->findChild<QWidget*>(QStringLiteral("ShapeClip"));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(form_->children().back(), clip);
  EXPECT_TRUE(clip->testAttribute(Qt::WA_TransparentForMouseEvents));
  auto* later = new QWidget(form_.get());
  EXPECT_EQ(form_->children().back(), clip);
  EXPECT_NE(later, clip);
  // Clicks go through it to the controls below.
  ShowAndSettle();
  Type("Edit1", "\b2");
  Click("Image2");
  EXPECT_EQ(Text("GroupBox2"), "Peseta");
}

TEST_F(WaylandWindowTest, TheOnTopBoxSaysWhyAndKeepsItsSetting) {
  for (bool stored : {true, false}) {
    BuildWith(true, stored);
    QCheckBox& box = Box("CheckBox2");
    EXPECT_FALSE(box.isEnabled());
    EXPECT_FALSE(box.isChecked());
    EXPECT_FALSE(form_->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(box.toolTip().contains(QStringLiteral("premier plan")))
        << box.toolTip().toStdString();
    EXPECT_EQ(box.accessibleDescription(), box.toolTip());
    form_->SaveSettings();
    EXPECT_EQ(ReadSettings(SettingsFile(), kSeps).on_top, stored);
    form_.reset();
  }
}

struct MenuTakingHost : TrayHost {
  explicit MenuTakingHost(QMenu** taken) : taken_(taken) {}
  bool Available() const override { return true; }
  bool Show() override { return true; }
  void Hide() override {}
  bool TakeMenu(QMenu& menu) override {
    *taken_ = &menu;
    return true;
  }
  QMenu** taken_;
};

TEST_F(WaylandWindowTest, TheNotificationAreaShowsTheMenuItself) {
  QMenu* taken = nullptr;
  TrayHost* host = nullptr;
  TrayHostMaker previous = SetTrayHostMaker([&] {
    auto made = std::make_unique<MenuTakingHost>(&taken);
    host = made.get();
    return made;
  });
  BuildWith(true, false);
  SetTrayHostMaker(previous);
  EXPECT_EQ(taken, &form_->tray().PopupMenu1());
  ASSERT_NE(host, nullptr);
  EXPECT_FALSE(host->on_right_release);  // the program opens no menu of its own
  EXPECT_TRUE(host->on_left_release);
}

}  // namespace
}  // namespace kolvane::testing
