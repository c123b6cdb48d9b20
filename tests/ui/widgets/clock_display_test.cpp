/*
 * Checks the clock label's 24-hour text from an injected time source, and that its timer keeps it
 * following the real time.
 */
#include "ui/widgets/clock_display.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTest>

#include "tests/ui/wait_for.h"

namespace kolvane {
namespace {

TEST(ClockDisplay, ShowsHoursMinutesSecondsOnTwentyFourHours) {
  struct Case {
    QTime time;
    const char* text;
  };
  for (const Case& c : {Case{QTime(7, 5, 3), "07:05:03"}, Case{QTime(23, 59, 59), "23:59:59"},
                        Case{QTime(0, 0, 0), "00:00:00"}, Case{QTime(13, 0, 9, 999), "13:00:09"}}) {
    // The second argument supplies the time; 13:00:09.999 still shows :09, so milliseconds are
    // cut, not rounded.
    ClockDisplay clock(nullptr, [&] { return c.time; });
    EXPECT_EQ(clock.text().toStdString(), c.text);
  }
}

TEST(ClockDisplay, FollowsTheTimeOfDayEvery450Ms) {
  ClockDisplay clock;
  EXPECT_EQ(clock.Timer().interval(), 450);
  EXPECT_TRUE(clock.Timer().isActive());
  const QRegularExpression form(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]$"));
  const QString first = clock.text();
  EXPECT_TRUE(form.match(first).hasMatch()) << first.toStdString();
  // The next second shows at a tick after it.
  EXPECT_TRUE(testing::WaitFor([&] { return clock.text() != first; }));
  EXPECT_TRUE(form.match(clock.text()).hasMatch()) << clock.text().toStdString();
}

}  // namespace
}  // namespace kolvane
