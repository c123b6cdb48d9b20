/*
 * Finds each row's control by object name anywhere beneath the form and sets its reader name, and
 * its description when one is given.
 */
#include "ui/accessibility/reader_names.h"

#include <stdexcept>
#include <string>

namespace kolvane {

void ApplyReaderTexts(QWidget& form, std::span<const ReaderText> texts) {
  for (const ReaderText& text : texts) {
    auto* control = form.findChild<QWidget*>(QString::fromLatin1(text.control));
    // Rows before the missing control keep the texts already set.
    if (!control) throw std::logic_error(std::string("no control named ") + text.control);
    control->setAccessibleName(QString::fromUtf8(text.name));
    if (text.description) control->setAccessibleDescription(QString::fromUtf8(text.description));
  }
}

}  // namespace kolvane
