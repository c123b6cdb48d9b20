// Saves a part of the X screen as a PNG: grab_screen <file> <x> <y> <width> <height> [rect].
// tools/screenshot.sh uses it under Xvfb, where no screenshot program is installed.
// What lies outside the window's ellipse is made transparent, as it is on a desktop;
// with "rect", the whole rectangle is kept (a control's part of the window).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication app(argc, argv);
  const bool whole_rectangle = argc == 7 && QByteArray(argv[6]) == "rect";
  if (argc != 6 && !whole_rectangle) {
    std::fprintf(stderr, "usage: %s <file.png> <x> <y> <width> <height> [rect]\n", argv[0]);
    return 2;
  }
  QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(
      0, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
  QImage shaped(shot.size(), QImage::Format_ARGB32);
  shaped.fill(Qt::transparent);
  {
    QPainter painter(&shaped);
    QPainterPath ellipse;
    ellipse.addEllipse(QRectF(0, 0, shot.width(), shot.height()));
    if (!whole_rectangle) painter.setClipPath(ellipse);
    painter.drawPixmap(0, 0, shot);
  }
  if (shot.isNull() || !shaped.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "cannot grab or write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
