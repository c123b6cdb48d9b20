#include "ui/forms/tform2_design.h"

#include <QCommonStyle>
#include <QDialogButtonBox>
#include <QStyle>

#include "ui/accessibility/reader_names.h"
#include "ui/design/design_controls.h"
#include "ui/design/design_palette.h"
#include "ui/pictures/deferred_icon.h"
#include "ui/platform/fixed_size_hints.h"

namespace kolvane {
namespace {

QCheckBox* CheckBox(QDialog& dialog, const char* name, QRect place, const QString& caption) {
  auto* box = CreateControl<QCheckBox>(dialog, name, place);
  box->setText(caption);
  return box;
}

// Standard buttons without their icons: the box then needs no icon theme.
class IconlessButtonsStyle : public QCommonStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* answer) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
    return QCommonStyle::styleHint(hint, option, widget, answer);
  }
};

// The toolkit's own OK caption, as its standard dialog buttons show it (translated with
// Qt); the caption does not depend on the style.
QString StandardOkText() {
  IconlessButtonsStyle style;
  QDialogButtonBox box;
  box.setStyle(&style);
  box.setStandardButtons(QDialogButtonBox::Ok);
  return box.button(QDialogButtonBox::Ok)->text();
}

// What a screen reader calls each control that the design does not name by a caption.
const ReaderText kReaderTexts[] = {
    {"Edit1", "Valeur TVA dans votre ancienne monnaie"},
};

}  // namespace

TForm2Design BuildTForm2Design(QDialog& dialog) {
  // A title bar with the caption alone: no close, minimize, maximize or help button. The
  // window manager decides whether it honours the hints.
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  dialog.setWindowTitle(QStringLiteral("Configuration"));
  dialog.setFixedSize(kDialogWidth, kDialogHeight);
  KeepFixedSizeHints(dialog);
  // Placed where it was designed; a moved dialog is not centred over its parent by Qt.
  dialog.move(kDialogLeft, kDialogTop);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setFont(SansFace(11));
  dialog.setPalette(DesignPalette());

  TForm2Design d{};
  d.Label1 = CreateControl<QLabel>(dialog, "Label1", QRect(16, 80, 206, 13));
  d.Label1->setText(QStringLiteral("Valeur TVA dans votre ancienne monnaie : "));
  d.Ouvertur =
      CheckBox(dialog, "Ouvertur", QRect(16, 8, 137, 17), QStringLiteral("Désactiver l'ouverture"));
  d.Fermetur = CheckBox(dialog, "Fermetur", QRect(16, 32, 137, 17),
                        QStringLiteral("Désactiver la fermeture"));
  d.Point = CheckBox(dialog, "Point", QRect(16, 56, 225, 17),
                     QStringLiteral("Si votre touche point est égale à la virgule"));
  d.BitBtn1 = CreateControl<QPushButton>(dialog, "BitBtn1", QRect(232, 16, 75, 25));
  d.BitBtn1->setText(StandardOkText());
  // Looked up when the dialog is first shown, not while the program starts.
  d.BitBtn1->setIcon(DeferredStandardIcon(QStyle::SP_DialogOkButton, *d.BitBtn1));
  d.BitBtn1->setDefault(true);
  d.Edit1 = CreateControl<NumberEdit>(dialog, "Edit1", QRect(232, 80, 65, 21));
  d.Edit1->setText(QStringLiteral("0"));

  QWidget::setTabOrder(d.Ouvertur, d.Fermetur);
  QWidget::setTabOrder(d.Fermetur, d.Point);
  QWidget::setTabOrder(d.Point, d.BitBtn1);
  QWidget::setTabOrder(d.BitBtn1, d.Edit1);
  d.Label1->setBuddy(d.Edit1);
  ApplyReaderTexts(dialog, kReaderTexts);
  return d;
}

}  // namespace kolvane
