// The floor the start-up bench compares Kolvane with: a bare Qt 6 frameless 336 x 323
// window cut to an ellipse, and nothing else.
#include <QApplication>
#include <QRegion>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
  window.setWindowTitle("bare");
  window.setFixedSize(336, 323);
  window.setMask(QRegion(0, 0, 336, 323, QRegion::Ellipse));
  window.show();
  return QApplication::exec();
}
