// The configuration dialog's design: its controls, created in their order with their places
// and texts, before any of them is wired to a handler.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "ui/widgets/number_edit.h"

namespace kolvane {

// The controls, named as in the design; each is owned by the dialog, and its object name is
// its design name.
struct TForm2Design {
  QLabel* Label1;
  QCheckBox* Ouvertur;
  QCheckBox* Fermetur;
  QCheckBox* Point;
  QPushButton* BitBtn1;  // OK, the default button
  NumberEdit* Edit1;     // the VAT percentage
};

inline constexpr int kDialogWidth = 317;
inline constexpr int kDialogHeight = 108;
inline constexpr int kDialogLeft = 400;
inline constexpr int kDialogTop = 280;

// Sets up `dialog` (fixed size, caption, a title bar without buttons, its place on the
// screen, application-modal) and creates every control on it.
TForm2Design BuildTForm2Design(QDialog& dialog);

}  // namespace kolvane
