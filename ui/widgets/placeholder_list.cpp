#include "ui/widgets/placeholder_list.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>

namespace kolvane {
namespace {

// Watches the pop-up's view, ahead of the pop-up's own filter, which ignores the key there.
class ReturnWithNoItem : public QObject {
 public:
  explicit ReturnWithNoItem(QComboBox& list) : QObject(&list), list_(list) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
          !list_.view()->currentIndex().isValid()) {
        list_.hidePopup();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QComboBox& list_;
};

}  // namespace

void CloseOnReturnWithNoItem(QComboBox& list) {
  list.view()->installEventFilter(new ReturnWithNoItem(list));
}

}  // namespace kolvane
