#include "ui/widgets/number_edit.h"

#include <QKeyEvent>

#include "form/entry_rules.h"

namespace kolvane {

void NumberEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Delete && on_key_down) {
    int key = kKeyDelete;
    on_key_down(key);
    if (key == 0) return;
  }
  QString typed = event->text();
  QList<uint> chars = typed.toUcs4();
  // Only one printable character is a keystroke the filter sees; shortcuts and composed
  // input go to the edit untouched.
  if (chars.size() != 1 || chars[0] < 0x20 || chars[0] == 0x7F || !on_key_press) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  char32_t kept = on_key_press(chars[0]);
  if (kept == U'\0') {
    event->accept();
    return;
  }
  if (kept == chars[0]) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  QString replacement = QString::fromUcs4(&kept, 1);
  QKeyEvent replaced(event->type(), Qt::Key_unknown, event->modifiers(), replacement,
                     event->isAutoRepeat(), event->count());
  QLineEdit::keyPressEvent(&replaced);
  event->setAccepted(replaced.isAccepted());
}

}  // namespace kolvane
