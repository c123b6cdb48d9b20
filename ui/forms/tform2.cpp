#include "ui/forms/tform2.h"

#include <QHideEvent>
#include <QShowEvent>

#include "form/entry_rules.h"
#include "ui/binding/form_glue.h"

namespace kolvane {

TForm2::TForm2(SettingsState& state, const Separators& seps, QWidget* parent)
    : QDialog(parent),
      state_(state),
      seps_(seps),
      d_(BuildTForm2Design(*this)),
      edit1_(*d_.Edit1),
      ouvertur_(*d_.Ouvertur),
      fermetur_(*d_.Fermetur),
      point_(*d_.Point) {
  Wire();
}

TForm2::~TForm2() = default;

void TForm2::Wire() {
  ConnectHandler(d_.Ouvertur, &QCheckBox::toggled, this, [this] { OuverturClick(); });
  ConnectHandler(d_.Fermetur, &QCheckBox::toggled, this, [this] { FermeturClick(); });
  ConnectHandler(d_.Point, &QCheckBox::toggled, this, [this] { PointClick(); });
  ConnectHandler(d_.BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  ForwardEntryKeys(*d_.Edit1, *this);
}

bool TForm2::event(QEvent* event) {
  activation_.Dispatch(*event);
  return QDialog::event(event);
}

void TForm2::showEvent(QShowEvent* event) {
  // Once for each showing, when the dialog takes the focus; the focus coming back from an
  // error box shown meanwhile does not count.
  if (!event->spontaneous()) activation_.Arm();
  QDialog::showEvent(event);
}

void TForm2::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  // Not every window manager gives the focus back to the owner of a closed dialog, and
  // Qt's own platforms without one give it to no one.
  if (!event->spontaneous())
    if (QWidget* owner = parentWidget(); owner && owner->isVisible()) owner->activateWindow();
}

void TForm2::FormActivate() {
  ouvertur_.SetChecked(state_.Ouverture);
  fermetur_.SetChecked(state_.Fermeture);
  point_.SetChecked(state_.Point);
  edit1_.SetText(FormatNumber("0.00", ParseNumber(state_.TVA, seps_), seps_));
}

void TForm2::OuverturClick() { state_.Ouverture = ouvertur_.Checked(); }

void TForm2::FermeturClick() { state_.Fermeture = fermetur_.Checked(); }

void TForm2::PointClick() { state_.Point = point_.Checked(); }

void TForm2::BitBtn1Click() {
  const std::string typed = edit1_.Text();
  if (!typed.empty()) {
    // A text that is no number is not stored: it stays in the field, to be mended.
    try {
      ParseNumber(typed, seps_);
    } catch (const EConvertError&) {
      d_.Edit1->setFocus();
      throw;
    }
  }
  state_.TVA = typed.empty() ? std::string("0") : typed;
  accept();
}

char32_t TForm2::Edit1KeyPress(char32_t key) {
  return kolvane::Edit1KeyPress(key, state_.Point, seps_);
}

void TForm2::Edit1KeyDown(int& key) { kolvane::Edit1KeyDown(key, edit1_); }

}  // namespace kolvane
