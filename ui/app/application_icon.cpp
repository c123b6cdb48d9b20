#include "ui/app/application_icon.h"

#include <QApplication>
#include <QEvent>
#include <QPixmap>
#include <QTimer>

#include "ui/pictures/picture_files.h"

namespace kolvane {
namespace {

// Watches the application's events until the first paint, then gives the icon once that
// paint is done, and goes.
class IconAfterFirstFrame : public QObject {
 public:
  IconAfterFirstFrame() : QObject(qApp) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      qApp->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        QApplication::setWindowIcon(ApplicationIcon());
        deleteLater();
      });
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

QIcon ApplicationIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256})
    icon.addPixmap(QPixmap::fromImage(ReadBuiltIn(
        QStringLiteral(":/design/icons/hicolor/%1x%1/apps/org.example.Kolvane.png").arg(size),
        "PNG")));
  return icon;
}

void SetApplicationIconAfterFirstFrame() { new IconAfterFirstFrame; }

}  // namespace kolvane
