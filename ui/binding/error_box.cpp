#include "ui/binding/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include "ui/design/design_palette.h"

namespace kolvane {
namespace {

// The window the box belongs to: the modal one, the active one, else a shown one (one kept
// on top first). Null before any window shows, at start-up.
QWidget* OwnerWindow() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  QWidget* shown = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = widget->windowType();
    if (!widget->isVisible() || type == Qt::Popup || type == Qt::ToolTip) continue;
    if (widget->windowFlags() & Qt::WindowStaysOnTopHint) return widget;
    if (!shown) shown = widget;
  }
  return shown;
}

void ShowMessageBox(const std::string& caption, const std::string& text) {
  // Transient for its window, so the window manager stacks it above that window, and kept
  // on top as that window is: a box hidden behind it would freeze the program to the eye.
  QWidget* owner = OwnerWindow();
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption),
                  QString::fromStdString(text), QMessageBox::Ok, owner);
  if (owner && (owner->windowFlags() & Qt::WindowStaysOnTopHint))
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.setPalette(DesignPalette());
  // The message may quote what the user typed or a file held: never read it as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

ErrorBoxPresenter presenter = nullptr;

}  // namespace

std::string ErrorBoxText(const std::string& message) {
  if (message.empty()) return message;
  // Compared as a character, not as the last byte of its UTF-8 form; both agree here since
  // every non-ASCII character comes after ".".
  QString text = QString::fromStdString(message);
  if (!text.isEmpty() && text.back().unicode() > u'.') return message + ".";
  return message;
}

void ShowErrorBox(const std::string& message) {
  std::string caption = QApplication::applicationName().toStdString();
  (presenter ? presenter : ShowMessageBox)(caption, ErrorBoxText(message));
}

ErrorBoxPresenter SetErrorBoxPresenter(ErrorBoxPresenter next) {
  return std::exchange(presenter, next);
}

}  // namespace kolvane
