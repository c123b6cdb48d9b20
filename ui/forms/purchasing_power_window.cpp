#include "ui/forms/purchasing_power_window.h"

#include <algorithm>
#include <utility>

#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>

#include "core/price_series.h"
#include "form/entry_rules.h"
#include "form/purchasing_power_form.h"
#include "ui/accessibility/reader_view.h"
#include "ui/accessibility/spoken_text.h"
#include "ui/binding/form_glue.h"
#include "ui/platform/stay_on_top.h"
#include "ui/widgets/number_clipboard.h"

namespace kolvane {
namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

std::string ToUtf8(const QString& text) { return text.toStdString(); }

// A frame's border, in pixels: the guess of its size before the window manager gives it.
constexpr int kFrameAllowance = 8;

// A note shown with its text, hidden (its room kept) while it has none: an empty label
// would be a nameless control to the reader.
void SetNote(QLabel& note, const std::string& text) {
  note.setText(FromUtf8(text));
  note.setAccessibleName(FromUtf8(text));
  note.setVisible(!text.empty());
}

}  // namespace

PurchasingPowerWindow::PurchasingPowerWindow(const Separators& seps, const SettingsState& state,
                                             QWidget& owner)
    : QDialog(&owner), seps_(seps), state_(state), d_(BuildPurchasingPowerDesign(*this)) {
  // A reader's window, not a dialog: Orca reads a dialog's every loose label before each
  // notification in it, and the answer would be heard twice.
  ReadAsWindow(*this);
  Wire();
  CountryChange();
}

void PurchasingPowerWindow::Wire() {
  for (QLineEdit* field : {static_cast<QLineEdit*>(d_.Amount), d_.FromYear, d_.ToYear})
    ConnectHandler(field, &QLineEdit::textChanged, this, [this] { FieldChange(); });
  ConnectHandler(d_.Country, &QComboBox::currentIndexChanged, this, [this] { CountryChange(); });
  ConnectHandler(d_.CloseButton, &QPushButton::clicked, this, [this] { reject(); });
  d_.CloseButton->installEventFilter(this);
  d_.Amount->on_key_press = [this](char32_t typed) {
    char32_t kept = U'\0';
    RunHandler([&] { kept = FilterAmountKey(typed, state_.Point, seps_); });
    return kept;
  };
  NumberClipboard::Install(*d_.Amount, NumberClipboard::Paste::kUngrouped, seps_);
  for (QLineEdit* field : {d_.FromYear, d_.ToYear, d_.Value})
    NumberClipboard::Install(*field, NumberClipboard::Paste::kTrimmed, seps_);
  parentWidget()->installEventFilter(this);
  WireMoneys();
}

void PurchasingPowerWindow::TakeAmount(const std::string& text, std::string_view currency_code,
                                       bool in_euros) {
  taken_ = {text, std::string(currency_code), in_euros};
  d_.Amount->setText(FromUtf8(text));
  d_.Country->setCurrentIndex(SeriesIndexOfCurrency(currency_code, d_.Country->currentIndex()));
  TakeMainMoney(text, currency_code, in_euros);
}

void PurchasingPowerWindow::Open(bool on_top) {
  StayOnTop(on_top);
  hidden_by_owner_ = false;
  if (!isVisible()) {
    d_.ToYear->setText(QString::number(AllPriceSeries()[series_index_].LastYear()));
    place_ = true;
  }
  // The amount is there: its year is what is left to type.
  d_.FromYear->setFocus();
  d_.FromYear->selectAll();
  show();
  raise();
  activateWindow();
}

void PurchasingPowerWindow::StayOnTop(bool on) { SetStaysOnTop(*this, on); }

void PurchasingPowerWindow::CountryChange() {
  const auto all = AllPriceSeries();
  const int index = d_.Country->currentIndex();
  if (index < 0 || index >= static_cast<int>(all.size())) return;
  const PriceSeries& before = all[series_index_];
  const PriceSeries& after = all[index];
  const int series_index_before = std::exchange(series_index_, index);
  d_.FromYears->setText(QStringLiteral("(%1)").arg(FromUtf8(YearsOf(after))));
  d_.FromYears->setAccessibleName(FromUtf8("Années de " + YearsOf(after)));
  SetNote(*d_.Source, SourceLine(after));
  moneys_.SetCountry(after.country_code);
  FillMoneyLists();
  country_changed_ = index != series_index_before;
  const QString to_year =
      FromUtf8(ToYearAfterCountryChange(before, after, ToUtf8(d_.ToYear->text())));
  if (to_year != d_.ToYear->text())
    d_.ToYear->setText(to_year);  // its change shows the answer
  else
    FieldChange();
}

void PurchasingPowerWindow::FieldChange() {
  const PriceSeries& series = AllPriceSeries()[series_index_];
  const std::string amount = ToUtf8(d_.Amount->text());
  const std::string from_year = ToUtf8(d_.FromYear->text());
  const std::string to_year = ToUtf8(d_.ToYear->text());
  const PowerFormAnswer answer =
      AnswerPurchasingPower(series,
                            {amount, from_year, to_year, moneys_.amount_money(),
                             moneys_.result_money()},
                            seps_);

  ShowSentence(answer.sentence, answer.answered);
  d_.Sentence->setAccessibleName(SpokenNumber(FromUtf8(answer.answered ? answer.spoken
                                                                       : answer.sentence)));
  SetNote(*d_.Problem, answer.problem);
  // The field at fault: its frame, and its description carries the reason.
  const QString years = FromUtf8("de " + YearsOf(series));
  const QString amount_money =
      answer.amount_money ? QStringLiteral("en ") + FromUtf8(std::string(answer.amount_money->Plural()))
                          : QString();
  const auto mark = [&answer](QLineEdit& field, PowerField which, const QString& otherwise) {
    const bool at_fault = answer.fault == which;
    MarkFault(field, at_fault);
    field.setAccessibleDescription(
        at_fault ? QStringLiteral("Erreur : ") + FromUtf8(answer.problem) : otherwise);
  };
  mark(*d_.Amount, PowerField::kAmount, amount_money);
  mark(*d_.FromYear, PowerField::kFromYear, years);
  mark(*d_.ToYear, PowerField::kToYear, years);
  d_.Value->setText(FromUtf8(answer.value));
  d_.Value->setAccessibleDescription(answer.answered ? FromUtf8(answer.value_money)
                                                     : FromUtf8(answer.spoken));
  ShowMoneys(answer.amount_money, answer.result_money);
  std::string notes = answer.warning;
  if (!answer.link_note.empty()) notes += (notes.empty() ? "" : "\n") + answer.link_note;
  SetNote(*d_.Warning, notes);

  // Only what the user does: not the fields being filled as the window opens.
  if (!isVisible()) {
    country_changed_ = false;
    return;
  }
  QString spoken = SpokenNumber(FromUtf8(answer.spoken));
  if (!notes.empty()) spoken += QStringLiteral(". ") + FromUtf8(notes);
  // The list says nothing of its new country to a reader: the answer says it first.
  if (std::exchange(country_changed_, false))
    spoken = d_.Country->currentText() + QStringLiteral(". ") + spoken;
  announcer_.Announce(spoken);
}

void PurchasingPowerWindow::showEvent(QShowEvent* event) {
  if (event->spontaneous()) {
    QDialog::showEvent(event);
    return;
  }
  if (std::exchange(place_, false)) PlaceBesideOwner();
  // QDialog's own showing centres a window never moved over the main window: where there is
  // no room beside it, the window manager places it instead.
  QWidget::showEvent(event);
}

void PurchasingPowerWindow::PlaceBesideOwner() {
  const QWidget* owner = parentWidget();
  const QScreen* screen = owner->screen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QRect main = owner->frameGeometry();
  // The frame the window manager adds, once known; before, room for a usual title bar.
  const QSize known = frameGeometry().size();
  const QSize frame =
      known != size() ? known : size() + QSize(2 * kFrameAllowance, 5 * kFrameAllowance);
  const int gap = 8;
  const int top = std::clamp(main.top(), area.top(), area.bottom() + 1 - frame.height());
  const int left = std::clamp(main.left(), area.left(), area.right() + 1 - frame.width());
  const QPoint candidates[] = {{main.right() + 1 + gap, top},
                               {main.left() - gap - frame.width(), top},
                               {left, main.bottom() + 1 + gap},
                               {left, main.top() - gap - frame.height()}};
  for (QPoint at : candidates) {
    const QRect placed(at, frame);
    if (area.contains(placed) && !placed.intersects(main)) {
      move(at);
      return;
    }
  }
}

void PurchasingPowerWindow::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  if (!event->spontaneous())
    if (QWidget* owner = parentWidget(); owner && owner->isVisible()) owner->activateWindow();
}

bool PurchasingPowerWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget()) {
    // Hidden to the notification area or minimised: this window goes and comes back with it.
    if (event->type() == QEvent::Hide && isVisible()) {
      hidden_by_owner_ = true;
      hide();
    } else if (event->type() == QEvent::Show && std::exchange(hidden_by_owner_, false)) {
      show();
    }
  } else if (watched == d_.CloseButton && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      d_.CloseButton->click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace kolvane
