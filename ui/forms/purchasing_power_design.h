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
// « Année du montant », « Année de comparaison » and « Valeur ».
struct PurchasingPowerDesign {
  NumberEdit* Amount;   // the amount, its keys filtered as the main window's are
  QLabel* AmountMoney;  // that money, beside it ("francs")
  QComboBox* Country;   // the price series, one a country
  QLineEdit* FromYear;  // the amount's year
  QLabel* FromYears;    // the years of the series, beside it
  QLineEdit* ToYear;    // the year to compare with
  QLabel* Sentence;     // the answer as a sentence, or why there is none
  QLineEdit* Value;     // the result alone, read-only: to select and copy
  QLabel* ValueMoney;   // its money and year, beside it ("euros de 2025")
  QLabel* Warning;      // where the index is rough
  QLabel* Source;       // the series' citation
  QPushButton* CloseButton;
};

// Sets up `window` (caption, the main window's palette and face, a fixed size) and creates
// every control, in the Tab order: the amount, the country, the two years, the result and
// the close button. The countries are those of AllPriceSeries(), in its order.
PurchasingPowerDesign BuildPurchasingPowerDesign(QDialog& window);

}  // namespace kolvane
