#include "ui/forms/purchasing_power_design.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVariant>

#include "core/price_series.h"
#include "ui/design/design_controls.h"
#include "ui/design/design_palette.h"
#include "ui/platform/fixed_size_hints.h"
#include "ui/widgets/placeholder_list.h"

namespace kolvane {
namespace {

constexpr int kWindowWidth = 540;
constexpr char kFault[] = "kolvaneFault";

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A field's caption, which gives Alt+letter its focus. Its text is the field's name, so that
// a reader that says both says it once; it names the list of countries, whose own name on
// Linux is the country chosen.
QLabel* Caption(QDialog& window, const char* name, const QString& text, QWidget& field) {
  auto* caption = NamedControl<QLabel>(window, name, text);
  caption->setBuddy(&field);
  return caption;
}

template <class Edit = QLineEdit>
Edit* Field(QDialog& window, const char* name, const char* reader_name, int width) {
  auto* field = NamedControl<Edit>(window, name);
  field->setAccessibleName(QString::fromUtf8(reader_name));
  if (width > 0) field->setFixedWidth(width);
  return field;
}

// A text that comes and goes: its room is kept while it is hidden, so that nothing moves.
QLabel* Note(QDialog& window, const char* name, const QColor& colour, int lines) {
  auto* note = NamedControl<QLabel>(window, name);
  note->setTextFormat(Qt::PlainText);
  note->setWordWrap(true);
  QPalette palette = note->palette();
  palette.setColor(QPalette::WindowText, colour);
  note->setPalette(palette);
  note->setMinimumHeight(note->fontMetrics().lineSpacing() * lines);
  note->setAlignment(Qt::AlignLeft | (lines == 1 ? Qt::AlignVCenter : Qt::AlignTop));
  QSizePolicy policy = note->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  note->setSizePolicy(policy);
  return note;
}

QComboBox* MoneyList(QDialog& window, const char* name) {
  auto* list = NamedControl<QComboBox>(window, name);
  list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // While its year is not yet one of the series, no money is shown: it will be its year's.
  list->setPlaceholderText(QStringLiteral("selon l'année"));
  CloseOnReturnWithNoItem(*list);
  return list;
}

// A list of moneys after its field, captioned « en » (« 12500 en francs »). Qt names a list
// on Linux by the item chosen, and a reader by its caption: the caption's name to a reader is
// the list's, « Monnaie du montant ».
QHBoxLayout* InMoney(QDialog& window, const char* caption_name, const char* reader_name,
                     QComboBox& list) {
  auto* caption = Caption(window, caption_name, QStringLiteral("en"), list);
  caption->setAccessibleName(QString::fromUtf8(reader_name));
  auto* row = new QHBoxLayout;
  row->setSpacing(6);
  row->addWidget(caption);
  row->addWidget(&list);
  row->addStretch(1);
  return row;
}

// The red frame over a field at fault: drawn over the field's own, passing every click and
// key to the field beneath, and following its size.
class FaultFrame : public QWidget {
 public:
  explicit FaultFrame(QLineEdit& field) : QWidget(&field) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(field.rect());
    field.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
      setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(ProblemColour(), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
};

}  // namespace

QColor AnswerColour() { return QColor(0, 0, 0); }

QColor HintColour() { return QColor(70, 70, 70); }

QColor ProblemColour() { return QColor(170, 0, 0); }

QColor CautionColour() { return QColor(95, 65, 0); }

void MarkFault(QLineEdit& field, bool at_fault) {
  if (field.property(kFault).toBool() == at_fault) return;
  field.setProperty(kFault, at_fault);
  // A frame of its own over the field's: a style sheet on the field would leave it, once
  // taken off, in the desktop's colours rather than the window's.
  auto* frame = field.findChild<FaultFrame*>(QString(), Qt::FindDirectChildrenOnly);
  if (!frame) frame = new FaultFrame(field);
  frame->setVisible(at_fault);
}

PurchasingPowerDesign BuildPurchasingPowerDesign(QDialog& window) {
  window.setObjectName(QStringLiteral("PurchasingPowerWindow"));
  window.setWindowTitle(QStringLiteral("Pouvoir d'achat"));
  window.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // The main window's own colours, whatever the desktop's (a dark theme included).
  window.setPalette(DesignPalette());
  window.setFont(SansFace(13));

  const QColor black(0, 0, 0), grey(70, 70, 70);
  PurchasingPowerDesign d{};
  d.Amount = Field<NumberEdit>(window, "Amount", "Montant", 140);
  d.AmountMoney = MoneyList(window, "AmountMoney");
  d.Country = NamedControl<QComboBox>(window, "Country");
  d.Country->setAccessibleName(QStringLiteral("Pays"));
  for (const PriceSeries& series : AllPriceSeries()) d.Country->addItem(FromUtf8(series.country));
  d.FromYear = Field(window, "FromYear", "Année du montant", 70);
  d.FromYears = Note(window, "FromYears", grey, 1);
  d.ToYear = Field(window, "ToYear", "Année de comparaison", 70);
  // Three lines at this width: a sentence of two 40-digit numbers holds them whole.
  d.Sentence = Note(window, "Sentence", black, 3);
  d.Sentence->setFont(SansFace(14, true));
  d.Sentence->setMinimumHeight(d.Sentence->fontMetrics().lineSpacing() * 3);
  d.Problem = Note(window, "Problem", ProblemColour(), 1);
  d.Problem->setFont(SansFace(13, true));
  d.Problem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  d.Value = Field(window, "Value", "Valeur", 140);
  d.Value->setReadOnly(true);
  d.ValueMoney = MoneyList(window, "ValueMoney");
  d.Warning = Note(window, "Warning", CautionColour(), 2);
  d.Source = Note(window, "Source", grey, 3);
  d.Source->setFont(SansFace(11));
  d.Source->setMinimumHeight(d.Source->fontMetrics().lineSpacing() * 3);
  d.CloseButton = NamedControl<QPushButton>(window, "CloseButton", QStringLiteral("&Fermer"));
  // Enter in a field presses nothing: the answer is already there.
  d.CloseButton->setAutoDefault(false);

  auto* grid = new QGridLayout(&window);
  grid->setContentsMargins(14, 9, 14, 8);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(5);
  grid->setColumnStretch(2, 1);
  grid->addWidget(Caption(window, "AmountCaption", QStringLiteral("&Montant"), *d.Amount), 0, 0);
  grid->addWidget(d.Amount, 0, 1);
  grid->addLayout(InMoney(window, "AmountMoneyCaption", "Monnaie du montant", *d.AmountMoney), 0,
                  2);
  grid->addWidget(Caption(window, "CountryCaption", QStringLiteral("&Pays"), *d.Country), 1, 0);
  grid->addWidget(d.Country, 1, 1);
  grid->addWidget(
      Caption(window, "FromYearCaption", QStringLiteral("&Année du montant"), *d.FromYear), 2, 0);
  grid->addWidget(d.FromYear, 2, 1, Qt::AlignLeft);
  grid->addWidget(d.FromYears, 2, 2);
  grid->addWidget(
      Caption(window, "ToYearCaption", QStringLiteral("Année de &comparaison"), *d.ToYear), 3, 0);
  grid->addWidget(d.ToYear, 3, 1, Qt::AlignLeft);
  // The reason of a fault in the answer's room, never beside an answer: one or the other.
  grid->addWidget(d.Sentence, 4, 0, 1, 3);
  grid->addWidget(d.Problem, 4, 0, 1, 3);
  grid->addWidget(Caption(window, "ValueCaption", QStringLiteral("&Valeur"), *d.Value), 5, 0);
  grid->addWidget(d.Value, 5, 1);
  grid->addLayout(InMoney(window, "ValueMoneyCaption", "Monnaie du résultat", *d.ValueMoney), 5, 2);
  grid->addWidget(d.Warning, 6, 0, 1, 3);
  grid->addWidget(d.Source, 7, 0, 1, 3);
  grid->addWidget(d.CloseButton, 8, 2, Qt::AlignRight);

  QWidget::setTabOrder(d.Amount, d.AmountMoney);
  QWidget::setTabOrder(d.AmountMoney, d.Country);
  QWidget::setTabOrder(d.Country, d.FromYear);
  QWidget::setTabOrder(d.FromYear, d.ToYear);
  QWidget::setTabOrder(d.ToYear, d.Value);
  QWidget::setTabOrder(d.Value, d.ValueMoney);
  QWidget::setTabOrder(d.ValueMoney, d.CloseButton);

  // Tall enough for the longest texts at this width: the window never grows as they change.
  window.setFixedSize(kWindowWidth, grid->hasHeightForWidth()
                                        ? grid->totalHeightForWidth(kWindowWidth)
                                        : grid->totalSizeHint().height());
  KeepFixedSizeHints(window);
  return d;
}

}  // namespace kolvane
