// The « Pouvoir d'achat » window's design: its controls, laid out in rows, before any of
// them is wired to a handler.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/widgets/number_edit.h"

namespace kolvane {

// The controls, each owned by the window; each object name is the member's name. The
// fields' accessible names are the window's own words: « Montant », « Pays »,
// « Année du montant », « Année de comparaison » and « Valeur »; the lists of moneys are
// named by their captions, « Monnaie du montant » and « Monnaie du résultat ».
struct PurchasingPowerDesign {
  NumberEdit* Amount;      // the amount, its keys filtered as the main window's are
  QComboBox* AmountMoney;  // its money, beside it
  QComboBox* Country;   // the price series, one a country
  QLineEdit* FromYear;  // the amount's year
  QLabel* FromYears;    // the years of the series, beside it
  QLineEdit* ToYear;    // the year to compare with
  QLabel* Sentence;     // the answer as a sentence, or a hint of what is left to type
  QLabel* Problem;      // why there is no answer, in the error style
  QLineEdit* Value;     // the result alone, read-only: to select and copy
  QComboBox* ValueMoney;  // its money, beside it
  QLabel* Warning;      // a caution where the index is rough, or the result leans on a link
  QLabel* Source;       // the series' citation
  QPushButton* CloseButton;
};

// The design's colours of the answer (black, bold), of a hint of what is left to type (grey,
// plain), and its marks of a fault: the reason's colour, the frame of the field at fault,
// and a caution's colour, which is not the fault's. Each is at 4.5:1 or more on the
// window's background.
QColor AnswerColour();
QColor HintColour();
QColor ProblemColour();
QColor CautionColour();
// Draws `field`'s frame in the fault's colour, or as the design draws it. (Qt 6.4 has no
// accessible state for a field at fault: the window tells a reader in its description.)
void MarkFault(QLineEdit& field, bool at_fault);

// Sets up `window` (caption, the main window's palette and face, a fixed size) and creates
// every control, in the Tab order: the amount and its money, the country, the two years, the
// result and its money, and the close button. The countries are those of AllPriceSeries(), in its order.
PurchasingPowerDesign BuildPurchasingPowerDesign(QDialog& window);

}  // namespace kolvane
