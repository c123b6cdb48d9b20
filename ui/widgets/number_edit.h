// An edit whose keystrokes pass the number fields' rules before the edit handles them. The
// form sets the hooks (ForwardEntryKeys, form_glue.h).
#pragma once

#include <QLineEdit>
#include <functional>

namespace kolvane {

class NumberEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

  // Key down, before the edit's own handling: receives the key code (kKeyDelete for the
  // Delete key) and sets it to 0 to keep the edit from handling the key.
  std::function<void(int& key)> on_key_down;
  // Key press: receives a typed character; returns the character to insert instead, or
  // U'\0' to drop it.
  std::function<char32_t(char32_t typed)> on_key_press;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace kolvane
