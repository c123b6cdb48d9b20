#include "ui/forms/tform1_design.h"

#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <vector>

#include "core/currency_table.h"
#include "ui/accessibility/reader_names.h"
#include "ui/accessibility/reader_view.h"
#include "ui/design/design_controls.h"
#include "ui/design/design_palette.h"
#include "ui/pictures/picture_files.h"
#include "ui/platform/fixed_size_hints.h"
#include "ui/platform/links.h"
#include "ui/widgets/caption_click.h"
#include "ui/widgets/flat_button.h"
#include "ui/widgets/focus_check_box.h"
#include "ui/widgets/glyph_button.h"
#include "ui/widgets/text_fit.h"

namespace kolvane {
namespace {

void SetTextColour(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::ButtonText, colour);
  widget.setPalette(palette);
}

void SetBackground(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, colour);
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

ClickLabel* Picture(QWidget& form, const char* name, QRect place) {
  auto* picture = CreateControl<ClickLabel>(form, name, place);
  picture->setScaledContents(true);
  return picture;
}

// Reached by Tab alone: a click leaves the focus in the field being typed in.
QToolButton* SpeedButton(QWidget& form, const char* name, QRect place) {
  auto* button = CreateControl<FlatButton>(form, name, place);
  button->setAutoRaise(true);
  button->setAttribute(Qt::WA_Hover);
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

// A label that sizes to its text, drawn over the background. Until it is first painted it
// reaches to the window's right edge.
AutoSizeLabel* Label(QWidget& form, const char* name, QPoint place, const QString& caption,
                     const QColor& colour, const QFont& font) {
  QRect provisional(place, QSize(kClientWidth - place.x(), font.pixelSize() + 6));
  auto* label = CreateControl<AutoSizeLabel>(form, name, provisional);
  label->setFont(font);
  SetTextColour(*label, colour);
  label->SetCaption(caption);
  return label;
}

QCheckBox* CheckBox(QWidget& form, const char* name, QRect place) {
  return CreateControl<FocusCheckBox>(form, name, place);
}

QPushButton* BitBtn(QWidget& form, const char* name, QRect place) {
  return CreateControl<GlyphButton>(form, name, place);
}

// The configuration button's glyph: two states side by side, normal then disabled, drawn
// at each scale ("bitbtn3@2x.bmp"); the icon picks the one for the screen.
QIcon TwoStateGlyph(const QString& resource) {
  QIcon icon;
  for (int scale = 1; scale <= 3; ++scale) {
    QImage both = ReadBuiltIn(ScaledPictureName(resource, scale), "BMP");
    if (both.isNull()) continue;
    int half = both.width() / 2;
    QImage normal = both.copy(0, 0, half, both.height());
    QImage disabled = both.copy(half, 0, half, both.height());
    normal.setDevicePixelRatio(scale);
    disabled.setDevicePixelRatio(scale);
    icon.addPixmap(GlyphPixmap(normal), QIcon::Normal);
    icon.addPixmap(GlyphPixmap(disabled), QIcon::Disabled);
  }
  return icon;
}

// The purchasing-power button's glyph, drawn at each scale ("purchasing_power@2x.bmp").
QIcon OneStateGlyph(const QString& resource) {
  QIcon icon;
  for (int scale = 1; scale <= 3; ++scale) {
    QImage glyph = ReadBuiltIn(ScaledPictureName(resource, scale), "BMP");
    if (glyph.isNull()) continue;
    glyph.setDevicePixelRatio(scale);
    icon.addPixmap(GlyphPixmap(glyph));
  }
  return icon;
}

constexpr QPoint kFlagPlaces[12] = {
    {224, 112}, {256, 112}, {288, 112},  // Image1 .. Image3
    {224, 136}, {256, 136}, {288, 136},  // Image4 .. Image6
    {224, 184}, {256, 184}, {288, 184},  // Image7 .. Image9
    {224, 160}, {256, 160}, {288, 160},  // Image10 .. Image12
};

// The flags' grid as it is seen, row by row: Image10 .. Image12 lie above Image7 .. Image9.
constexpr int kFlagGridColumns = 3;
constexpr int kFlagsAsSeen[12] = {1, 2, 3, 4, 5, 6, 10, 11, 12, 7, 8, 9};

// What a screen reader calls each control that the design does not name by a caption.
const ReaderText kReaderTexts[] = {
    {"Edit1", "Montant"},
    {"Label1", "euro"},  // "€uro" would be read "euro uro"
    {"Edit2", "Résultat"},
    {"RxCalcEdit", "Calculatrice"},
    {"SpeedButton2", "Copier la calculatrice dans le montant"},
    {"SpeedButton3", "Copier le résultat dans la calculatrice"},
    {"SpeedButton5", "Ajouter la TVA"},
    {"SpeedButton4", "Retirer la TVA"},
    {"SpeedButton1", "Changer", "Échange les euros et la monnaie nationale"},
    {"BitBtn3", "Configuration"},
    {"BitBtn2", "Réduire dans la zone de notification"},
    {"BitBtn1", "Fermer"},
    {"Label4", kAuthorMail, "Écrire à l'auteur"},
    {"Label5", kProductSiteName, "Ouvrir le site du produit"},
    {"PurchasingPowerButton", "Pouvoir d'achat",
     "Ce que vaut un montant d'une année dans la monnaie d'une autre année (Ctrl+P)"},
};

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "France, franc": the country, then its currency as the window names it, in lower case
// as French writes it.
QString FlagReaderName(const Currency& row) {
  return FromUtf8(row.hint) + QStringLiteral(", ") + FromUtf8(row.name).toLower();
}

// Names every control for a screen reader and hides the background, which only decorates.
void DescribeForReader(QWidget& form, const TForm1Design& d) {
  ApplyReaderTexts(form, kReaderTexts);
  d.RxCalcEdit->Button().setAccessibleName(QStringLiteral("Ouvrir la calculatrice"));
  auto rows = WindowCurrencies();
  for (size_t i = 0; i < d.Flags.size() && i < rows.size(); ++i)
    d.Flags[i]->setAccessibleName(FlagReaderName(rows[i]));
  BindCaption(*d.Label2, *d.CheckBox1);
  BindCaption(*d.Label3, *d.CheckBox2);
  d.RxClock1->SetReaderTitle(QStringLiteral("Horloge"));
  d.Panel1->SetReaderTitle(QStringLiteral("Taux"));
  HideFromReader(*d.Image);
}

// The designed order, then what the design left to the mouse.
void SetTabOrder(const TForm1Design& d) {
  std::vector<QWidget*> order = {d.Edit1,   d.Edit2,   d.RxCalcEdit, d.CheckBox2,
                                 d.BitBtn1, d.BitBtn2, d.BitBtn3,    d.CheckBox1};
  std::vector<FlagButton*> grid;
  for (int flag : kFlagsAsSeen) grid.push_back(d.Flags[flag - 1]);
  ArrangeFlagGrid(grid, kFlagGridColumns);
  order.insert(order.end(), grid.begin(), grid.end());
  const std::vector<QWidget*> later = {d.SpeedButton2, d.SpeedButton3,         d.SpeedButton4,
                                       d.SpeedButton5, d.SpeedButton1,         d.Label4,
                                       d.Label5,       d.PurchasingPowerButton};
  order.insert(order.end(), later.begin(), later.end());
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace

TForm1Design BuildTForm1Design(QWidget& form, const Separators& seps) {
  // Before the window's first event: Qt keeps the reader's view of the window from then.
  InstallReaderView();
  form.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                      Qt::WindowMinimizeButtonHint);
  form.setWindowTitle(QString::fromUtf8(kDesignCaption));
  form.setFixedSize(kClientWidth, kClientHeight);
  KeepFixedSizeHints(form);
  // The design's light colours, whatever the desktop's; the window is of button-face colour.
  const QPalette palette = DesignPalette();
  form.setPalette(palette);
  form.setFont(SansFace(11));

  const QColor yellow(255, 255, 0), blue(0, 0, 255), black(0, 0, 0), lime(0, 255, 0);
  TForm1Design d{};

  // Pictures, labels and speed buttons first: everything created later lies above them.
  d.Image = Picture(form, "Image", QRect(0, 0, kClientWidth, kClientHeight));
  d.Image->setMouseTracking(true);
  d.SpeedButton1 = SpeedButton(form, "SpeedButton1", QRect(136, 148, 49, 22));
  d.SpeedButton1->setText(QStringLiteral("Changer"));
  d.SpeedButton1->setFont(ScriptFace(15));
  SetTextColour(*d.SpeedButton1, yellow);

  auto rows = WindowCurrencies();
  for (int i = 0; i < 12; ++i) {
    QByteArray name = "Image" + QByteArray::number(i + 1);
    d.Flags[i] =
        CreateControl<FlagButton>(form, name.constData(), QRect(kFlagPlaces[i], QSize(24, 16)));
    if (static_cast<size_t>(i) < rows.size())
      d.Flags[i]->setToolTip(
          QString::fromUtf8(rows[i].hint.data(), static_cast<qsizetype>(rows[i].hint.size())));
  }

  d.Label1 = Label(form, "Label1", {130, 125}, QStringLiteral("€uro"), blue, SansFace(13));
  d.GroupBox2 = Label(form, "GroupBox2", {130, 180}, QString(), blue, SansFace(11));
  d.SpeedButton2 = SpeedButton(form, "SpeedButton2", QRect(112, 48, 23, 22));
  d.SpeedButton3 = SpeedButton(form, "SpeedButton3", QRect(208, 48, 23, 22));
  d.Label3 = Label(form, "Label3", {136, 210}, QStringLiteral("Fenêtre en 1er plan"), yellow,
                   SansFace(11));
  // The two link areas show nothing: the background picture shows the links.
  d.Label4 = CreateControl<LinkArea>(form, "Label4", QRect(96, 264, 145, 21));
  d.Label5 = CreateControl<LinkArea>(form, "Label5", QRect(107, 288, 133, 17));
  d.Label2 =
      Label(form, "Label2", {152, 224}, QStringLiteral("Valeur arrondie"), yellow, SansFace(11));
  d.SpeedButton4 = SpeedButton(form, "SpeedButton4", QRect(24, 144, 23, 22));
  d.SpeedButton4->setText(QStringLiteral("-"));
  d.SpeedButton4->setFont(SansFace(16, true));
  d.SpeedButton5 = SpeedButton(form, "SpeedButton5", QRect(80, 144, 23, 22));
  d.SpeedButton5->setText(QStringLiteral("+"));
  d.SpeedButton5->setFont(SansFace(16, true));
  d.Label6 = CreateControl<QLabel>(form, "Label6", QRect(48, 144, 31, 16));
  d.Label6->setText(QStringLiteral("TVA"));
  d.Label6->setFont(SansFace(15, true));
  SetTextColour(*d.Label6, black);

  // The child windows, in their creation order.
  d.Edit1 = CreateControl<NumberEdit>(form, "Edit1", QRect(16, 120, 113, 21));
  d.Edit1->setText(QStringLiteral("0"));
  d.Edit2 = CreateControl<QLineEdit>(form, "Edit2", QRect(16, 176, 113, 21));
  d.Edit2->setText(QStringLiteral("0"));
  d.Edit2->setReadOnly(true);
  d.RxCalcEdit = CreateControl<CalcEdit>(form, "RxCalcEdit", QRect(112, 24, 121, 21), seps);
  d.RxCalcEdit->setFixedHeight(21);
  d.RxCalcEdit->Popup().setPalette(palette);
  d.CheckBox2 = CheckBox(form, "CheckBox2", QRect(120, 208, 13, 17));
  d.Panel1 = CreateControl<TitledLabel>(form, "Panel1", QRect(24, 96, 97, 17));
  d.Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  d.Panel1->setAlignment(Qt::AlignCenter);
  SetBackground(*d.Panel1, palette.color(QPalette::Button));
  d.BitBtn1 = BitBtn(form, "BitBtn1", QRect(165, -1, 17, 17));
  d.BitBtn2 = BitBtn(form, "BitBtn2", QRect(150, -1, 17, 17));
  d.RxClock1 = CreateControl<ClockDisplay>(form, "RxClock1", QRect(39, 208, 57, 17));
  d.RxClock1->setFrameStyle(QFrame::Box | QFrame::Plain);
  SetBackground(*d.RxClock1, lime);
  d.BitBtn3 = BitBtn(form, "BitBtn3", QRect(56, 240, 25, 25));
  d.BitBtn3->setText(QStringLiteral(" "));
  d.BitBtn3->setIcon(TwoStateGlyph(QStringLiteral(":/design/bitbtn3.bmp")));
  d.BitBtn3->setIconSize(QSize(16, 16));
  d.CheckBox1 = CheckBox(form, "CheckBox1", QRect(136, 224, 13, 17));
  d.PurchasingPowerButton = BitBtn(form, "PurchasingPowerButton", QRect(255, 240, 25, 25));
  d.PurchasingPowerButton->setIcon(OneStateGlyph(QStringLiteral(":/design/purchasing_power.bmp")));
  d.PurchasingPowerButton->setIconSize(QSize(16, 16));
  d.PurchasingPowerButton->setToolTip(QStringLiteral("Pouvoir d'achat"));
  // Reached by Tab alone: a click leaves the focus in the field being typed in, to come
  // back to when the window it opens closes.
  d.PurchasingPowerButton->setFocusPolicy(Qt::TabFocus);

  // A number is shown whole, in a smaller font if it must, or visibly cut.
  TextFit::Install(*d.Edit1);
  TextFit::Install(*d.Edit2);
  CalcEdit* calc = d.RxCalcEdit;
  TextFit::Install(*calc, [calc] { return calc->hasFocus() ? calc->text() : calc->PaintedText(); });

  SetTabOrder(d);
  DescribeForReader(form, d);
  d.Edit1->setFocus();
  return d;
}

}  // namespace kolvane
