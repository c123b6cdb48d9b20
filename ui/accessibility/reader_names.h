// The names and descriptions a screen reader gives a form's controls, written as one table
// in each form's design.
#pragma once

#include <QWidget>
#include <span>

namespace kolvane {

struct ReaderText {
  const char* control;                // the control's object name (its design name)
  const char* name;                   // UTF-8
  const char* description = nullptr;  // UTF-8, where it helps
};

// Gives each control of `form` named in `texts` its accessible name and description.
// Raises std::logic_error naming a control that `form` does not hold.
void ApplyReaderTexts(QWidget& form, std::span<const ReaderText> texts);

}  // namespace kolvane
