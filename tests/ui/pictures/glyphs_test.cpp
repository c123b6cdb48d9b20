// The shipped glyphs, as the buttons show them: each has visible pixels, in its shape, at
// every scale it is drawn at.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <functional>

#include "tests/ui/ui_fixture.h"
#include "ui/pictures/picture_files.h"

namespace kolvane::testing {
namespace {

const QStringList kAssets = {QString(KOLVANE_ASSETS_DIR)};

// The glyph as a button paints it, on a grid of the 1x glyph's size: `on(x, y)` is true
// where more than half of the cell's device pixels are opaque.
struct Glyph {
  QImage image;
  int scale;
  bool On(int x, int y) const {
    int opaque = 0;
    for (int dy = 0; dy < scale; ++dy)
      for (int dx = 0; dx < scale; ++dx)
        opaque += qAlpha(image.pixel(x * scale + dx, y * scale + dy)) > 0;
    return 2 * opaque > scale * scale;
  }
  int Width() const { return image.width() / scale; }
  int Height() const { return image.height() / scale; }
  int Count() const {
    int n = 0;
    for (int y = 0; y < Height(); ++y)
      for (int x = 0; x < Width(); ++x) n += On(x, y);
    return n;
  }
};

Glyph Load(const QString& name, int scale) {
  QImage file = LoadPicture(ScaledPictureName(name, scale), kAssets);
  file.setDevicePixelRatio(scale);
  return {GlyphPixmap(file).toImage().convertToFormat(QImage::Format_ARGB32), scale};
}

struct GlyphCase {
  const char* name;
  int width, height;
  std::function<void(const Glyph&)> check;
};

void ExpectCross(const Glyph& g) {
  // Both diagonals drawn, the middle of each side clear.
  for (int i = 2; i <= 6; ++i) {
    EXPECT_TRUE(g.On(i, i)) << i;
    EXPECT_TRUE(g.On(8 - i, i)) << i;
  }
  EXPECT_FALSE(g.On(4, 1));
  EXPECT_FALSE(g.On(1, 4));
  EXPECT_FALSE(g.On(7, 4));
  EXPECT_FALSE(g.On(4, 7));
}

void ExpectBar(const Glyph& g) {
  for (int y = 0; y < g.Height(); ++y)
    for (int x = 0; x < g.Width(); ++x) EXPECT_EQ(g.On(x, y), y >= 6 && y < 8 && x >= 1 && x < 8);
}

// An arrow: its head, the wider part, at the bottom (down) or the top (up).
void ExpectArrow(const Glyph& g, bool down) {
  auto row_width = [&](int y) {
    int n = 0;
    for (int x = 0; x < g.Width(); ++x) n += g.On(x, y);
    return n;
  };
  int top = 0, bottom = 0;
  for (int y = 0; y < 8; ++y) top += row_width(y);
  for (int y = 8; y < 16; ++y) bottom += row_width(y);
  EXPECT_GT(g.Count(), 40);
  if (down)
    EXPECT_GT(row_width(10), row_width(4));
  else
    EXPECT_GT(row_width(5), row_width(11));
  EXPECT_GT(top, 0);
  EXPECT_GT(bottom, 0);
}

// Two cogs side by side, each with its hole, each centred in its half.
void ExpectCogs(const Glyph& g) {
  for (int half = 0; half < 2; ++half) {
    const int cx = 16 * half + 8;
    EXPECT_FALSE(g.On(cx, 8)) << "the hole, half " << half;
    EXPECT_TRUE(g.On(cx - 4, 8)) << half;
    EXPECT_TRUE(g.On(cx + 3, 8)) << half;
    double sum_x = 0, sum_y = 0;
    int n = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 16 * half; x < 16 * half + 16; ++x)
        if (g.On(x, y)) sum_x += x + 0.5, sum_y += y + 0.5, ++n;
    ASSERT_GT(n, 60);
    EXPECT_NEAR(sum_x / n, cx, 0.6) << half;
    EXPECT_NEAR(sum_y / n, 8, 0.6) << half;
  }
}

TEST(ShippedGlyphs, ShowTheirShapeAtEveryScale) {
  const GlyphCase cases[] = {
      {"close.bmp", 9, 9, ExpectCross},
      {"reduction.bmp", 9, 9, ExpectBar},
      {"m24.bmp", 16, 16, [](const Glyph& g) { ExpectArrow(g, true); }},
      {"m23.bmp", 16, 16, [](const Glyph& g) { ExpectArrow(g, false); }},
      {"bitbtn3.bmp", 32, 16, ExpectCogs},
  };
  for (const GlyphCase& c : cases)
    for (int scale : {1, 2, 3}) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(scale) + "x");
      Glyph g = Load(QString::fromLatin1(c.name), scale);
      ASSERT_EQ(g.image.width(), c.width * scale);
      ASSERT_EQ(g.image.height(), c.height * scale);
      // The bottom-left pixel is the clear colour: a glyph drawn there would vanish whole.
      EXPECT_EQ(qAlpha(g.image.pixel(0, g.image.height() - 1)), 0);
      c.check(g);
    }
}

TEST(ShippedGlyphs, HigherScalesAreFoundForDenserScreens) {
  const QString name = QStringLiteral("close.bmp");
  EXPECT_EQ(LoadPictureForScale(name, kAssets, 1.0).devicePixelRatio(), 1.0);
  EXPECT_EQ(LoadPictureForScale(name, kAssets, 1.5).devicePixelRatio(), 2.0);
  EXPECT_EQ(LoadPictureForScale(name, kAssets, 2.0).devicePixelRatio(), 2.0);
  QImage three = LoadPictureForScale(name, kAssets, 2.5);
  EXPECT_EQ(three.devicePixelRatio(), 3.0);
  EXPECT_EQ(three.width(), 27);
}

}  // namespace
}  // namespace kolvane::testing
