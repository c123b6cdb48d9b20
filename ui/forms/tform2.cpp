#include "ui/forms/tform2.h"

#include <QHideEvent>
#include <QShowEvent>

#include "form/entry_rules.h"
#include "ui/binding/form_glue.h"
#include "ui/widgets/number_clipboard.h"

namespace kolvane {

TForm2::TForm2(SettingsState& state, const Separators& seps, QWidget* parent)
    : QDialog(parent),
      state_(state),
      seps_(seps),
      d_(BuildTForm2Design(*this)),
      edit1_(*d_.Edit1),
      ouvertur_(*d_.Ouvertur),
      fermetur_(*d_.Fermetur),
      point_(*d_.Point),
      configuration_({edit1_, ouvertur_, fermetur_, point_}, state_, seps_) {
  Wire();
}

TForm2::~TForm2() = default;

void TForm2::Wire() {
  ConnectHandler(d_.Ouvertur, &QCheckBox::toggled, this, [this] { OuverturClick(); });
  ConnectHandler(d_.Fermetur, &QCheckBox::toggled, this, [this] { FermeturClick(); });
  ConnectHandler(d_.Point, &QCheckBox::toggled, this, [this] { PointClick(); });
  ConnectHandler(d_.BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  ForwardEntryKeys(*d_.Edit1, *this);
  NumberClipboard::Install(*d_.Edit1, NumberClipboard::Paste::kTrimmed, seps_);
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

void TForm2::FormActivate() { configuration_.FormActivate(); }

void TForm2::OuverturClick() { configuration_.OuverturClick(); }

void TForm2::FermeturClick() { configuration_.FermeturClick(); }

void TForm2::PointClick() { configuration_.PointClick(); }

void TForm2::BitBtn1Click() {
  try {
    configuration_.StoreVat();
  } catch (const EConvertError&) {
    // The text stays in the field, to be mended.
    d_.Edit1->setFocus();
    throw;
  }
  accept();
}

char32_t TForm2::Edit1KeyPress(char32_t key) { return FilterAmountKey(key, state_.Point, seps_); }

void TForm2::Edit1KeyDown(int& key) { ZeroFieldOnDelete(key, edit1_); }

}  // namespace kolvane
