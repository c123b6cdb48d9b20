#include "ui/binding/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace kolvane {
namespace {

void ShowMessageBox(const std::string& caption, const std::string& text) {
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption),
                  QString::fromStdString(text), QMessageBox::Ok);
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
