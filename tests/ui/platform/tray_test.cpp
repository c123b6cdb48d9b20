// Closing and the notification area: every way the program ends, hiding to the icon and
// coming back. The icon is a fake: the offscreen platform has no notification area.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>

#include "settings/settings_file.h"
#include "tests/ui/ui_fixture.h"
#include "ui/platform/tray_icon.h"
#include "ui/shape/window_shape.h"

namespace kolvane::testing {
namespace {

struct FakeTray {
  bool available = true;  // there is a notification area
  bool accepts = true;    // it takes the icon
  bool fail_hide = false;
  bool shown = false;
  TrayHost* host = nullptr;
};

class FakeTrayHost : public TrayHost {
 public:
  explicit FakeTrayHost(FakeTray& tray) : tray_(tray) { tray_.host = this; }
  ~FakeTrayHost() override { tray_.host = nullptr; }
  bool Available() const override { return tray_.available; }
  bool Show() override { return tray_.shown = tray_.accepts; }
  void Hide() override {
    if (tray_.fail_hide) throw std::runtime_error("Cannot Remove System Shell Notification Icon");
    tray_.shown = false;
  }

 private:
  FakeTray& tray_;
};

class TrayTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    previous_maker_ = SetTrayHostMaker([this] { return std::make_unique<FakeTrayHost>(fake_); });
  }
  void TearDown() override {
    form_.reset();  // before the fake it uses
    SetTrayHostMaker(previous_maker_);
  }

  void BuildShown(bool fermeture = true) {
    StoredSettings stored;
    stored.currency_name = "Franc";
    stored.ouverture = true;
    stored.fermeture = fermeture;
    WriteSettings(SettingsFile(), stored, kSeps);
    Build();
    ShowAndSettle();
    form_->shaper().on_apply = [this](const QRegion& region) { applied_.push_back(region); };
  }
  void HideToTray() {
    Click("BitBtn2");
    ASSERT_FALSE(form_->isVisible());
    ASSERT_TRUE(fake_.shown);
    ASSERT_TRUE(form_->tray().Visible());
  }
  void ExpectRestored() {
    EXPECT_TRUE(form_->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get(), kGuardMs));
    EXPECT_FALSE(fake_.shown);
    EXPECT_FALSE(form_->tray().Visible());
    EXPECT_FALSE(form_->animation().IsRunning());
    EXPECT_TRUE(applied_.empty());  // no opening replayed, no shape changed
    EXPECT_EQ(form_->mask(), EllipseShape(form_->size()));
  }
  // Runs the main loop with `action` as its first event; true when the program ended the
  // loop (before the guard ran out).
  static bool LoopEnds(const std::function<void()>& action) {
    bool ended = true;
    QTimer::singleShot(0, action);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
      ended = false;
      QCoreApplication::exit(1);
    });
    guard.start(kGuardMs);
    QApplication::exec();
    return ended;
  }
  // Runs the main loop with `action` as its first event until `done` holds (however slow the
  // machine, up to the guard), then 300 ms more; true when `done` came and the program was
  // still running at the end.
  static bool StaysUntil(const std::function<void()>& action, const std::function<bool()>& done) {
    bool stayed = false;
    QTimer::singleShot(0, action);
    QElapsedTimer clock;
    clock.start();
    QTimer poll, after;
    after.setSingleShot(true);
    QObject::connect(&after, &QTimer::timeout, [&] {
      stayed = true;
      QCoreApplication::exit(1);
    });
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (done()) {
        poll.stop();
        after.start(300);
      } else if (clock.hasExpired(kGuardMs)) {
        QCoreApplication::exit(1);
      }
    });
    poll.start(20);
    QApplication::exec();
    return stayed;
  }
  // The settings file can no longer be written: a folder stands in its place.
  void RefuseWrites() {
    ASSERT_TRUE(QFile::remove(QString::fromStdString(SettingsFile())));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(SettingsFile())));
  }
  std::string RefusalText() const { return "Impossible d'écrire dans " + SettingsFile() + "."; }

  FakeTray fake_;
  TrayHostMaker previous_maker_;
  std::vector<QRegion> applied_;
};

TEST_F(TrayTest, TheCloseButtonSavesAndEnds) {
  BuildShown(/*fermeture=*/false);
  Click("Image5");
  EXPECT_TRUE(LoopEnds([&] { Click("BitBtn1"); }));
  EXPECT_EQ(applied_.size(), ClosingSizes(form_->size()).size());  // animated first
  EXPECT_FALSE(form_->isVisible());
  EXPECT_EQ(ReadSettings(SettingsFile(), kSeps).currency_name, "Lire Italienne");
  EXPECT_TRUE(ErrorBoxRecord::Texts().empty());
}

TEST_F(TrayTest, AnyOtherCloseSavesAndEndsWithoutTheAnimation) {
  BuildShown(/*fermeture=*/false);
  Click("Image2");
  EXPECT_TRUE(LoopEnds([&] { form_->windowHandle()->close(); }));
  EXPECT_TRUE(applied_.empty());
  EXPECT_EQ(ReadSettings(SettingsFile(), kSeps).currency_name, "Peseta");
}

TEST_F(TrayTest, QuitterSavesAndEnds) {
  BuildShown();
  Click("Image5");
  state_.TVA = "7";
  HideToTray();
  EXPECT_TRUE(LoopEnds([&] { form_->tray().Quitter1()->trigger(); }));
  StoredSettings saved = ReadSettings(SettingsFile(), kSeps);
  EXPECT_EQ(saved.currency_name, "Lire Italienne");
  EXPECT_EQ(saved.tva, "7");
  EXPECT_TRUE(ErrorBoxRecord::Texts().empty());
}

TEST_F(TrayTest, ARefusedWriteIsReportedAndTheProgramStaysWhole) {
  BuildShown(/*fermeture=*/false);
  RefuseWrites();
  // The closing animation plays first, then the write is refused.
  EXPECT_TRUE(
      StaysUntil([&] { Click("BitBtn1"); }, [] { return !ErrorBoxRecord::Texts().empty(); }));
  EXPECT_EQ(ErrorBoxRecord::Texts(), std::vector<std::string>{RefusalText()});
  EXPECT_TRUE(form_->isVisible());
  EXPECT_EQ(applied_.back(), EllipseShape(form_->size()));  // not the 15 x 2 sliver
  EXPECT_EQ(form_->mask(), EllipseShape(form_->size()));

  HideToTray();
  EXPECT_TRUE(StaysUntil([&] { form_->tray().Quitter1()->trigger(); },
                         [] { return ErrorBoxRecord::Texts().size() == 2; }));
  EXPECT_EQ(ErrorBoxRecord::Texts(), std::vector<std::string>(2, RefusalText()));
  EXPECT_TRUE(fake_.shown);
  EXPECT_FALSE(form_->isVisible());
}

TEST_F(TrayTest, TheSessionsEndSavesWithoutABox) {
  BuildShown();
  state_.TVA = "8";
  form_->SessionEnding();
  EXPECT_EQ(ReadSettings(SettingsFile(), kSeps).tva, "8");
  RefuseWrites();
  form_->SessionEnding();
  EXPECT_TRUE(ErrorBoxRecord::Texts().empty());
  HideToTray();
  form_->ApplicationEnding();
  EXPECT_FALSE(fake_.shown);
}

TEST_F(TrayTest, ALeftReleaseOnTheIconRestores) {
  BuildShown();
  for (int round = 0; round < 2; ++round) {
    HideToTray();
    fake_.host->on_left_release();
    ExpectRestored();
  }
}

TEST_F(TrayTest, TheMenuRestoresOrIsDismissed) {
  BuildShown();
  HideToTray();
  QMenu& menu = form_->tray().PopupMenu1();
  fake_.host->on_right_release();
  ASSERT_TRUE(menu.isVisible());
  ASSERT_EQ(menu.actions().size(), 2);
  EXPECT_EQ(menu.actions()[0]->text(), "Restaurer");
  EXPECT_EQ(menu.actions()[1]->text(), "Quitter");
  menu.close();  // dismissed: nothing happens
  EXPECT_FALSE(form_->isVisible());
  EXPECT_TRUE(fake_.shown);

  fake_.host->on_right_release();
  ASSERT_TRUE(menu.isVisible());
  form_->tray().Restaurer1()->trigger();
  menu.close();
  ExpectRestored();
  EXPECT_TRUE(ErrorBoxRecord::Texts().empty());
}

TEST_F(TrayTest, WithNoNotificationAreaTheWindowStays) {
  BuildShown();
  const std::vector<std::string> report{"Cannot Create System Shell Notification Icon."};
  fake_.available = false;
  Click("BitBtn2");
  EXPECT_TRUE(form_->isVisible());
  EXPECT_FALSE(form_->tray().Visible());
  EXPECT_EQ(ErrorBoxRecord::Texts(), report);

  ErrorBoxRecord::Texts().clear();
  fake_.available = true;
  fake_.accepts = false;  // there is one, but it refuses the icon
  Click("BitBtn2");
  EXPECT_TRUE(form_->isVisible());
  EXPECT_FALSE(form_->tray().Visible());
  EXPECT_EQ(ErrorBoxRecord::Texts(), report);
}

TEST_F(TrayTest, AFailureInTheIconsHandlersIsReported) {
  BuildShown();
  HideToTray();
  fake_.fail_hide = true;
  fake_.host->on_left_release();
  EXPECT_TRUE(form_->isVisible());
  EXPECT_EQ(ErrorBoxRecord::Texts(),
            std::vector<std::string>{"Cannot Remove System Shell Notification Icon."});
  // The program goes on.
  Click("Image2");
  EXPECT_EQ(Text("GroupBox2"), "Peseta");
}

TEST_F(TrayTest, WhileTheIconIsShownMinimizingHidesTheWindow) {
  BuildShown();
  HideToTray();
  form_->showMinimized();
  EXPECT_TRUE(WaitFor([&] { return !form_->isVisible(); }));
  EXPECT_TRUE(fake_.shown);
  // A restore request brings it back as the icon does.
  form_->showNormal();
  EXPECT_TRUE(WaitFor([&] { return !fake_.shown; }));
  EXPECT_TRUE(form_->isVisible());
  EXPECT_FALSE(form_->isMinimized());
}

}  // namespace
}  // namespace kolvane::testing
