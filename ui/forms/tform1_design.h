// The main window's design: its controls, created in their order with their places and
// looks, before any of them is wired to a handler.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <array>

#include "core/number_text.h"
#include "ui/widgets/auto_size_label.h"
#include "ui/widgets/calc_edit.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/clock_display.h"
#include "ui/widgets/flag_button.h"
#include "ui/widgets/link_area.h"
#include "ui/widgets/number_edit.h"
#include "ui/widgets/titled_label.h"

namespace kolvane {

// The controls, named as in the design; each is owned by the window, and its object name
// is its design name.
struct TForm1Design {
  ClickLabel* Image;                  // the background picture; dragging it moves the window
  QToolButton* SpeedButton1;          // "Changer": swaps euros and the national currency
  std::array<FlagButton*, 12> Flags;  // Image1 .. Image12: the flags that pick the currency
  AutoSizeLabel* Label1;              // "€uro", beside the field in euros
  AutoSizeLabel* GroupBox2;           // the currency's name (a label, despite its name)
  QToolButton* SpeedButton2;          // arrow: the calculator edit's number to the amount
  QToolButton* SpeedButton3;          // arrow: the result to the calculator edit
  AutoSizeLabel* Label3;              // "Fenêtre en 1er plan", CheckBox2's caption
  LinkArea* Label4;                   // the invisible area over the picture's mail link
  LinkArea* Label5;                   // the invisible area over the picture's site link
  AutoSizeLabel* Label2;              // "Valeur arrondie", CheckBox1's caption
  QToolButton* SpeedButton4;          // "-": takes the VAT off the amount
  QToolButton* SpeedButton5;          // "+": adds the VAT to the amount
  QLabel* Label6;                     // "TVA", between the two VAT buttons
  NumberEdit* Edit1;                  // the amount the user types
  QLineEdit* Edit2;                   // the result, read-only
  CalcEdit* RxCalcEdit;               // the number field with its pop-up calculator
  QCheckBox* CheckBox2;               // keeps the window above the others
  TitledLabel* Panel1;                // the rate's reminder ("1€=6.55957 FrF")
  QPushButton* BitBtn1;               // the close button
  QPushButton* BitBtn2;               // hides the window to the notification area
  ClockDisplay* RxClock1;             // the green clock: the time of day
  QPushButton* BitBtn3;               // the gear: opens the "Configuration" dialog
  QCheckBox* CheckBox1;               // the result in 2 decimals (checked) or 4
  // Not of the design: opens the « Pouvoir d'achat » window. On the background, mirroring
  // the gear across the window, where it covers no control; last in the Tab order.
  QPushButton* PurchasingPowerButton;
};

// The keys that open the « Pouvoir d'achat » window from anywhere in the main window.
inline constexpr char kPurchasingPowerKeys[] = "Ctrl+P";

inline constexpr int kClientWidth = 336;
inline constexpr int kClientHeight = 323;
// Never visible: the window has no caption bar.
inline constexpr char kDesignCaption[] = "Kolvane - v4.00b";

// Sets up `form` (size, colour, default font, frameless style) and creates every control
// on it. The flags get their rows' hints as tooltips; no picture is loaded yet. Every
// control gets its name for a screen reader; the designed tab order is followed by the
// flags, row by row as seen, the speed buttons, the two links and the purchasing-power
// button. The
// calculator edit reads and writes numbers with `seps`, which must outlive the window.
TForm1Design BuildTForm1Design(QWidget& form, const Separators& seps);

}  // namespace kolvane
