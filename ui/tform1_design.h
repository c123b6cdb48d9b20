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
#include "ui/auto_size_label.h"
#include "ui/calc_edit.h"
#include "ui/click_label.h"
#include "ui/clock_display.h"
#include "ui/number_edit.h"

namespace kolvane {

// The controls, named as in the design; each is owned by the window, and its object name
// is its design name.
struct TForm1Design {
  ClickLabel* Image;  // the background picture
  QToolButton* SpeedButton1;
  std::array<ClickLabel*, 12> Flags;  // Image1 .. Image12
  AutoSizeLabel* Label1;
  AutoSizeLabel* GroupBox2;  // a label, despite its name
  QToolButton* SpeedButton2;
  QToolButton* SpeedButton3;
  AutoSizeLabel* Label3;
  ClickLabel* Label4;
  ClickLabel* Label5;
  AutoSizeLabel* Label2;
  QToolButton* SpeedButton4;
  QToolButton* SpeedButton5;
  QLabel* Label6;
  NumberEdit* Edit1;
  QLineEdit* Edit2;
  CalcEdit* RxCalcEdit;
  QCheckBox* CheckBox2;
  QLabel* Panel1;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
  ClockDisplay* RxClock1;
  QPushButton* BitBtn3;
  QCheckBox* CheckBox1;
};

inline constexpr int kClientWidth = 336;
inline constexpr int kClientHeight = 323;
// Never visible: the window has no caption bar.
inline constexpr char kDesignCaption[] = "Kolvane - v4.00b";

// Sets up `form` (size, colour, default font, frameless style) and creates every control
// on it. The flags get their rows' hints as tooltips; no picture is loaded yet. The
// calculator edit reads and writes numbers with `seps`, which must outlive the window.
TForm1Design BuildTForm1Design(QWidget& form, const Separators& seps);

}  // namespace kolvane
