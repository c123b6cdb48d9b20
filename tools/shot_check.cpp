// Measures screenshots of the window for tests/ui/x11_screenshot_test.sh.
//   shot_check compare <shot.png> <reference.png> <max % of pixels off> [x,y,w,h ...]
//       fails when more than that share of pixels differ by more than 48 in a channel;
//       the rectangles (in the shots' pixels) are left out (the clock, a caret)
//   shot_check contrast <shot.png> <x> <y> <w> <h>
//       prints the contrast ratio (WCAG) between the face of the area, its median
//       colour, and the pixel that stands out most from it: a caption's ink
//   shot_check ink <shot.png> <margin> <right>
//       prints the first and last columns holding ink (3:1 against the field's face)
//       inside the margin, and fails unless there is ink and it ends by column <right>:
//       a number scrolled to its end, its start cut off, runs up to the field's edge
//   shot_check sharpness <shot.png> <scale> <x> <y> <w> <h>
//       prints the mean squared gradient of the grey levels in the area, per logical pixel
//       (times scale squared): a picture drawn at the screen's density scores higher than
//       one drawn at 1x and smoothly enlarged
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double Channel(int value) {
  double c = value / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb c) {
  return 0.2126 * Channel(qRed(c)) + 0.7152 * Channel(qGreen(c)) + 0.0722 * Channel(qBlue(c));
}

double Ratio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

QImage Read(const char* path) {
  QImage image(QString::fromLocal8Bit(path));
  if (image.isNull()) {
    std::fprintf(stderr, "cannot read %s\n", path);
    std::exit(2);
  }
  return image.convertToFormat(QImage::Format_RGB32);
}

QRect Area(char** argv) {
  return QRect(std::atoi(argv[0]), std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]));
}

int Compare(int argc, char** argv) {
  const QImage shot = Read(argv[2]), reference = Read(argv[3]);
  if (shot.size() != reference.size()) {
    std::printf("size %dx%d, reference %dx%d\n", shot.width(), shot.height(), reference.width(),
                reference.height());
    return 1;
  }
  const double allowed = std::atof(argv[4]);
  std::vector<QRect> left_out;
  for (int i = 5; i < argc; ++i) {
    int x, y, w, h;
    if (std::sscanf(argv[i], "%d,%d,%d,%d", &x, &y, &w, &h) == 4) left_out.emplace_back(x, y, w, h);
  }
  long off = 0, counted = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      if (std::any_of(left_out.begin(), left_out.end(),
                      [&](const QRect& r) { return r.contains(x, y); }))
        continue;
      ++counted;
      QRgb a = shot.pixel(x, y), b = reference.pixel(x, y);
      int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                        std::abs(qBlue(a) - qBlue(b))});
      off += d > 48;
    }
  const double share = counted ? 100.0 * off / counted : 0;
  std::printf("%.3f%% of pixels off (%ld)\n", share, off);
  return share <= allowed ? 0 : 1;
}

int Contrast(char** argv) {
  const QImage shot = Read(argv[2]);
  const QRect area = Area(argv + 3).intersected(shot.rect());
  std::vector<double> levels;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) levels.push_back(Luminance(shot.pixel(x, y)));
  if (levels.empty()) return 2;
  std::vector<double> sorted = levels;
  std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
  const double face = sorted[sorted.size() / 2];
  double best = 1;
  for (double level : levels) best = std::max(best, Ratio(level, face));
  std::printf("%.2f\n", best);
  return 0;
}

int Ink(char** argv) {
  const QImage shot = Read(argv[2]);
  const int margin = std::atoi(argv[3]), right = std::atoi(argv[4]);
  const double face = Luminance(shot.pixel(shot.width() / 2, margin));
  int first = -1, last = -1;
  for (int x = margin; x < shot.width() - margin; ++x)
    for (int y = margin; y < shot.height() - margin; ++y)
      if (Ratio(Luminance(shot.pixel(x, y)), face) >= 3) {
        if (first < 0) first = x;
        last = x;
        break;
      }
  std::printf("ink from column %d to %d\n", first, last);
  return first >= 0 && last <= right ? 0 : 1;
}

int Sharpness(char** argv) {
  const QImage shot = Read(argv[2]);
  const double scale = std::atof(argv[3]);
  const QRect area = Area(argv + 4).intersected(shot.rect().adjusted(0, 0, -1, -1));
  double sum = 0;
  long n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const int here = qGray(shot.pixel(x, y));
      const double dx = qGray(shot.pixel(x + 1, y)) - here, dy = qGray(shot.pixel(x, y + 1)) - here;
      sum += dx * dx + dy * dy;
      ++n;
    }
  std::printf("%.1f\n", n ? sum / n * scale * scale : 0.0);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString command = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
  if (command == "compare" && argc >= 5) return Compare(argc, argv);
  if (command == "contrast" && argc == 7) return Contrast(argv);
  if (command == "ink" && argc == 5) return Ink(argv);
  if (command == "sharpness" && argc == 8) return Sharpness(argv);
  std::fprintf(stderr, "usage: see the head of shot_check.cpp\n");
  return 2;
}
