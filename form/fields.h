// The few properties of window controls that the form's handlers (form/) read and write.
//
// The window binds its real controls to these interfaces; tests bind the plain holders of
// text_holder.h. Either way a change made through a setter raises the control's own event
// before the setter returns, and only when the value really changes.
#pragma once

#include <string>

namespace kolvane {

class TextField {
 public:
  virtual ~TextField() = default;
  virtual std::string Text() const = 0;
  // Raises the field's change event when `text` differs from the current text.
  virtual void SetText(const std::string& text) = 0;
};

class CheckField {
 public:
  virtual ~CheckField() = default;
  virtual bool Checked() const = 0;
  // Raises the box's click event when the state changes.
  virtual void SetChecked(bool checked) = 0;
};

// The vertical place of a control (a unit label beside a field).
class TopField {
 public:
  virtual ~TopField() = default;
  virtual void SetTop(int top) = 0;
};

}  // namespace kolvane
