// The floor the start-up bench compares Kolvane with: a bare Qt 6 frameless 336 x 323
// window cut to an ellipse, and nothing else. With --edit it also holds one line edit: the
// least a window that shows text must load (fontconfig, the font database, one font).
#include <QApplication>
#include <QLineEdit>
#include <QRegion>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
  window.setWindowTitle("bare");
  window.setFixedSize(336, 323);
  window.setMask(QRegion(0, 0, 336, 323, QRegion::Ellipse));
  if (argc > 1 && std::strcmp(argv[1], "--edit") == 0)
    (new QLineEdit(&window))->setGeometry(16, 120, 113, 21);
  window.show();
  return QApplication::exec();
}
