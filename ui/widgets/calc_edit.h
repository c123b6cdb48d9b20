// The numeric edit with its pop-up calculator.
//
// It holds a value. After every change of the value, and when the focus leaves it, its
// text is CalcValueText of the value ("5,13" for 5.125, "" for 0); while the user types,
// the text is what was typed. Keystrokes and pasted text pass CalcEditMappedText ("." and
// "," become the decimal separator, thousands separators go) and must then be a number
// being typed (IsCalcEditEntry), or they are refused. Without the focus it paints the
// value grouped ("1 234 567,89"). Its button, or Alt+Down or F4, opens the calculator just
// under it, starting from the number shown; accepting puts the calculator's value in.
#pragma once

#include <QLineEdit>

#include "form/calc_value_text.h"
#include "form/fields.h"
#include "ui/widgets/calc_button.h"
#include "ui/widgets/calculator_popup.h"

namespace kolvane {

class CalcEdit : public QLineEdit {
 public:
  // The separators are the program's; they must outlive the edit.
  CalcEdit(const Separators& seps, QWidget* parent = nullptr);

  Extended Value() const { return value_; }
  // Takes `value` and writes its text.
  void SetValue(Extended value);
  // Takes the value of `text` by CalcEditValue; raises EConvertError, changing nothing,
  // when it is no number.
  void SetNumberText(std::string_view text);

  // What the edit paints without the focus: the value grouped, while the text is still the
  // value's; the text as it stands otherwise.
  QString PaintedText() const;

  void OpenCalculator();
  CalcButton& Button() const { return *button_; }
  CalculatorPopup& Popup() const { return *popup_; }

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QString ValueText(bool grouped) const;

  const Separators& seps_;
  Extended value_ = 0;
  CalcButton* button_;
  CalculatorPopup* popup_;
};

// The edit as a field of the core: Text is the edit's text, SetText takes the value of the
// text it is given (SetNumberText) and raises EConvertError on a text that is no number.
class CalcEditField : public TextField {
 public:
  explicit CalcEditField(CalcEdit& edit) : edit_(edit) {}
  std::string Text() const override { return edit_.text().toStdString(); }
  void SetText(const std::string& text) override { edit_.SetNumberText(text); }

 private:
  CalcEdit& edit_;
};

}  // namespace kolvane
