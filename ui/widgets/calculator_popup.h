// The calculator that drops down under the calculator edit: a display, keys for the mouse,
// and the same keys on the keyboard. The arithmetic is the core's Calculator.
//
// Keyboard: digits, "." "," and the decimal separator, + - * x / : = %, c for Clear,
// Delete for Clear, F9 for the sign, Backspace, Enter to accept, Escape to cancel, Ctrl+C
// to copy the display as a plain number ("1234,5").
// A screen reader finds the display focused as the calculator opens, and hears each new
// value of the display.
#pragma once

#include <QFrame>
#include <QLabel>
#include <functional>

#include "core/calculator.h"
#include "ui/accessibility/reader_announcer.h"

namespace kolvane {

class CalculatorPopup : public QFrame {
 public:
  // The separators are the program's; they must outlive the popup.
  CalculatorPopup(const Separators& seps, QWidget* parent);

  // Shows the calculator at `top_left` (global coordinates), starting from `value`; it
  // moves up when it would leave the screen at the bottom.
  void Open(Extended value, QPoint top_left);

  // Closes with the calculator's value given to on_accept; in the error state it stays
  // open and gives nothing.
  void Accept();
  // Closes and gives nothing, as clicking outside does.
  void Cancel();

  QString DisplayText() const { return display_->text(); }

  std::function<void(Extended value)> on_accept;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // What a key does in the calculator, or null for a key it leaves alone.
  std::function<void()> KeyHandler(const QKeyEvent& event);
  void Press(CalcKey key);
  void Refresh();

  const Separators& seps_;
  Calculator calc_;
  QLabel* display_;
  // The display's changes, said wherever the reader's focus is: a reader may follow the
  // main window rather than the popup, which takes the keys without the window's focus.
  ReaderAnnouncer announcer_{*this};
};

}  // namespace kolvane
