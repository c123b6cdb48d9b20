// What a number field gives the clipboard and what it takes from it.
//
// Copying (Ctrl+C, Ctrl+Insert, Ctrl+X, the menu's Copy and Cut, and the selection that X11
// offers as PRIMARY) gives the number as a spreadsheet reads it: "122 709,91" is copied as
// "122709,91". Pasting (Ctrl+V, Shift+Insert, the menu's Paste, the middle button) first
// passes the pasted text through the field's rule: surrounding blanks and line breaks go,
// and where the field asks, a grouped number loses its groups. Dropped text is Qt's own.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QObject>
#include <QString>

#include "core/number_grammar.h"

namespace kolvane {

// The number in `shown` without its group separators (U+0020, U+00A0, U+202F and the
// locale's own), its decimal separator kept: the text a spreadsheet reads as a number.
QString PlainNumberText(const QString& shown, const Separators& seps);

// `pasted` without the blanks, tabs and line breaks around it ("85000\n", "\t85000").
QString TrimmedPaste(const QString& pasted);

// TrimmedPaste, then, where the text is a number grouped as Kolvane or the locale writes it
// ("12 500,00", "1 234 567", with U+202F, U+00A0, a space or the locale's separator
// between groups of three digits), the number without its groups. Any other text is left
// as trimmed.
QString UngroupedPaste(const QString& pasted, const Separators& seps);

class NumberClipboard : public QObject {
 public:
  enum class Paste {
    kTrimmed,    // TrimmedPaste
    kUngrouped,  // UngroupedPaste
  };

  // Gives `field` these rules for as long as it lives; the separators must outlive it.
  static void Install(QLineEdit& field, Paste paste, const Separators& seps);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  NumberClipboard(QLineEdit& field, Paste paste, const Separators& seps);
  void CopyTo(QClipboard::Mode mode) const;
  void PasteFrom(QClipboard::Mode mode);
  void Cut();
  // Qt's own menu, its Cut, Copy and Paste doing what the keys do.
  void ShowMenu(const QPoint& global_pos);
  // After Qt offered the selection as PRIMARY: offered again as a plain number.
  void OfferSelectionLater();

  QLineEdit& field_;
  Paste paste_;
  const Separators& seps_;
};

}  // namespace kolvane
