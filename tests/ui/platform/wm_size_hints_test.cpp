// The size hints written for a fixed-size window, from those Qt's xcb platform wrote.
#include <gtest/gtest.h>

#include <QPoint>

#include "ui/platform/wm_size_hints.h"

namespace kolvane::testing {
namespace {

constexpr int32_t kStaticGravity = 10;

// What Qt 6.4 writes for the 336 x 323 window at scale 2, its maximum left open.
WmSizeHints QtAtScale2() {
  WmSizeHints qt;
  qt.flags = WmSizeHints::kUserPosition | WmSizeHints::kUserSize | WmSizeHints::kMinSize |
             WmSizeHints::kResizeIncrement | WmSizeHints::kBaseSize | WmSizeHints::kGravity;
  qt.x = 304, qt.y = 188, qt.width = 672, qt.height = 646;
  qt.min_width = 672, qt.min_height = 646;
  qt.width_increment = qt.height_increment = 2;
  qt.base_width = qt.base_height = -2;
  qt.gravity = kStaticGravity;
  return qt;
}

TEST(FixedSizeHints, SayTheSizeWithNoBaseOrIncrement) {
  const WmSizeHints fixed = FixedSizeHints(QtAtScale2(), QSize(672, 646));
  EXPECT_EQ(fixed.flags, WmSizeHints::kUserPosition | WmSizeHints::kUserSize |
                             WmSizeHints::kMinSize | WmSizeHints::kMaxSize | WmSizeHints::kGravity);
  EXPECT_EQ(QSize(fixed.min_width, fixed.min_height), QSize(672, 646));
  EXPECT_EQ(QSize(fixed.max_width, fixed.max_height), QSize(672, 646));
  EXPECT_EQ(QSize(fixed.width_increment, fixed.height_increment), QSize(0, 0));
  EXPECT_EQ(QSize(fixed.base_width, fixed.base_height), QSize(0, 0));
  // Where the program put the window, and how, stand as written.
  EXPECT_EQ(QPoint(fixed.x, fixed.y), QPoint(304, 188));
  EXPECT_EQ(QSize(fixed.width, fixed.height), QSize(672, 646));
  EXPECT_EQ(fixed.gravity, kStaticGravity);
}

TEST(FixedSizeHints, AreLeftAsTheyAreOnceFixed) {
  // Our own write comes back as a property change: it must not be written again.
  const WmSizeHints fixed = FixedSizeHints(QtAtScale2(), QSize(672, 646));
  EXPECT_EQ(FixedSizeHints(fixed, QSize(672, 646)), fixed);
  // Unscaled, Qt writes a fixed window's hints as they should be: nothing to write.
  WmSizeHints unscaled;
  unscaled.flags = WmSizeHints::kUserPosition | WmSizeHints::kUserSize | WmSizeHints::kMinSize |
                   WmSizeHints::kMaxSize | WmSizeHints::kGravity;
  unscaled.x = 472, unscaled.y = 350, unscaled.width = 336, unscaled.height = 323;
  unscaled.min_width = unscaled.max_width = 336;
  unscaled.min_height = unscaled.max_height = 323;
  unscaled.gravity = kStaticGravity;
  EXPECT_EQ(FixedSizeHints(unscaled, QSize(336, 323)), unscaled);
}

}  // namespace
}  // namespace kolvane::testing
