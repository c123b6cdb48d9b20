// The announcer: a notification object shown anew for each text, the last of a quick
// series alone, at once when asked.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <QWidget>

#include "tests/ui/wait_for.h"
#include "ui/accessibility/reader_announcer.h"

namespace kolvane::testing {
namespace {

// Counts the notice's showings: each one is what makes a reader say its name.
class ShowCounter : public QObject {
 public:
  // Raised only by Show events on the object the filter is installed on, and read through Shows.
  int shows = 0;

 protected:
  // The base filter returns false, so the notice still receives the event; this filter only
  // counts.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) ++shows;
    return QObject::eventFilter(watched, event);
  }
};

// Each test gets a shown window, an announcer bound to it and a counter on the announcer's notice.
class ReaderAnnouncerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.resize(100, 100);
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_, kGuardMs));
    // The filter goes on only after the window is exposed, so Shows starts from zero in each test
    // body.
    announcer_.Notice().installEventFilter(&counter_);
  }

  int Shows() const { return counter_.shows; }

  QWidget window_;
  // Declared after window_, because members are built in declaration order and the announcer is
  // given the window in its initializer.
  ReaderAnnouncer announcer_{window_};
  ShowCounter counter_;
};

TEST_F(ReaderAnnouncerTest, TheNoticeIsANotificationNamedByTheLastTextSaid) {
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&announcer_.Notice());
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->role(), QAccessible::Notification);
  EXPECT_FALSE(reader->state().focusable);
  // AnnounceNow shows the notice at once; the second call with an equal text still counts, since
  // the counter goes by showings and not by changes of name.
  announcer_.AnnounceNow(QStringLiteral("Résultat : 6,56 francs"));
  EXPECT_EQ(reader->text(QAccessible::Name), QStringLiteral("Résultat : 6,56 francs"));
  EXPECT_EQ(Shows(), 1);
  announcer_.AnnounceNow(QStringLiteral("Résultat : 6,56 francs"));
  EXPECT_EQ(Shows(), 2) << "the same text said again is shown again";
}

TEST_F(ReaderAnnouncerTest, AQuickSeriesIsSaidOnceTheLastAlone) {
  announcer_.Announce(QStringLiteral("Résultat : 6,56 francs"));
  announcer_.Announce(QStringLiteral("Résultat : 65,60 francs"));
  announcer_.Announce(QStringLiteral("Résultat : 655,96 francs"));
  // Announce only holds the text: nothing is shown yet, and each new call replaces what is
  // pending.
  EXPECT_EQ(Shows(), 0);
  EXPECT_EQ(announcer_.Pending(), QStringLiteral("Résultat : 655,96 francs"));
  // WaitFor polls until Pending is empty, that is until the held text has been shown; asserting it
  // keeps the checks below from running after a timeout.
  ASSERT_TRUE(WaitFor([&] { return announcer_.Pending().isEmpty(); }));
  EXPECT_EQ(Shows(), 1);
  EXPECT_EQ(announcer_.Notice().accessibleName(), QStringLiteral("Résultat : 655,96 francs"));
}

TEST_F(ReaderAnnouncerTest, AnImmediateTextReplacesTheOneWaiting) {
  announcer_.Announce(QStringLiteral("Résultat : 6,56 francs"));
  announcer_.AnnounceNow(QStringLiteral("Dans la zone de notification"));
  // AnnounceNow clears the held text, so the first text is never shown: one showing, not two.
  EXPECT_TRUE(announcer_.Pending().isEmpty());
  EXPECT_EQ(Shows(), 1);
  EXPECT_EQ(announcer_.Notice().accessibleName(), QStringLiteral("Dans la zone de notification"));
  // A later series is said alone: the dropped text never comes back.
  announcer_.Announce(QStringLiteral("Résultat : 0 franc"));
  ASSERT_TRUE(WaitFor([&] { return announcer_.Pending().isEmpty(); }));
  // Two in all, the immediate text and this one; three would mean the dropped text was shown too.
  EXPECT_EQ(Shows(), 2);
}

}  // namespace
}  // namespace kolvane::testing
