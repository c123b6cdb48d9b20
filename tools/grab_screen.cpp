// Saves a part of the X screen as a PNG: grab_screen <file> <x> <y> <width> <height>.
// tools/screenshot.sh uses it under Xvfb, where no screenshot program is installed.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication app(argc, argv);
  if (argc != 6) {
    std::fprintf(stderr, "usage: %s <file.png> <x> <y> <width> <height>\n", argv[0]);
    return 2;
  }
  QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(
      0, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
  if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "cannot grab or write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
