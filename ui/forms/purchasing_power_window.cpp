#include "ui/forms/purchasing_power_window.h"

#include <algorithm>

#include <QGuiApplication>
#include <QHideEvent>
#include <QScreen>
#include <QShowEvent>

#include "core/price_series.h"
#include "form/purchasing_power_form.h"
#include "ui/accessibility/spoken_text.h"
#include "ui/binding/form_glue.h"
#include "ui/platform/stay_on_top.h"

namespace kolvane {
namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

std::string ToUtf8(const QString& text) { return text.toStdString(); }

// A note shown with its text, hidden (its room kept) while it has none: an empty label
// would be a nameless control to the reader.
void SetNote(QLabel& note, const std::string& text) {
  note.setText(FromUtf8(text));
  note.setAccessibleName(FromUtf8(text));
  note.setVisible(!text.empty());
}

}  // namespace

PurchasingPowerWindow::PurchasingPowerWindow(const Separators& seps, QWidget& owner)
    : QDialog(&owner), seps_(seps), d_(BuildPurchasingPowerDesign(*this)) {
  Wire();
  CountryChange();
}

void PurchasingPowerWindow::Wire() {
  for (QLineEdit* field : {d_.Amount, d_.FromYear, d_.ToYear})
    ConnectHandler(field, &QLineEdit::textChanged, this, [this] { FieldChange(); });
  ConnectHandler(d_.Country, &QComboBox::currentIndexChanged, this, [this] { CountryChange(); });
  ConnectHandler(d_.CloseButton, &QPushButton::clicked, this, [this] { reject(); });
  WireMoneys();
}

void PurchasingPowerWindow::Open(const std::string& amount, std::string_view currency_code,
                                 bool on_top) {
  StayOnTop(on_top);
  if (!isVisible()) {
    d_.Amount->setText(FromUtf8(amount));
    d_.Country->setCurrentIndex(SeriesIndexOfCurrency(currency_code, d_.Country->currentIndex()));
    d_.ToYear->setText(QString::number(AllPriceSeries()[series_index_].LastYear()));
    // The amount is there: its year is what is left to type.
    d_.FromYear->setFocus();
    d_.FromYear->selectAll();
  }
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
  series_index_ = index;
  d_.FromYears->setText(QStringLiteral("(%1)").arg(FromUtf8(YearsOf(after))));
  d_.FromYears->setAccessibleName(FromUtf8("Années de " + YearsOf(after)));
  SetNote(*d_.Source, SourceLine(after));
  moneys_.SetCountry(after.country_code);
  FillMoneyLists();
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
  if (!isVisible()) return;
  QString spoken = SpokenNumber(FromUtf8(answer.spoken));
  if (!notes.empty()) spoken += QStringLiteral(". ") + FromUtf8(notes);
  announcer_.Announce(spoken);
}

void PurchasingPowerWindow::showEvent(QShowEvent* event) {
  // Placed once beside the main window, right or left of it where the screen has room, else
  // at the screen's right edge: the main window's amount and close button stay in sight.
  // The window manager may place it otherwise.
  if (!placed_ && !event->spontaneous()) {
    placed_ = true;
    const QWidget* owner = parentWidget();
    const QScreen* screen = owner ? owner->screen() : nullptr;
    if (owner && screen) {
      const QRect area = screen->availableGeometry();
      const QRect main = owner->frameGeometry();
      const int right = main.right() + 8, left = main.left() - 8 - width();
      const int top = std::max(area.top(), std::min(main.top(), area.bottom() - height()));
      if (right + width() <= area.right())
        move(right, top);
      else if (left >= area.left())
        move(left, top);
      else
        move(std::max(area.left(), area.right() - width()), top);
    }
  }
  QDialog::showEvent(event);
}

void PurchasingPowerWindow::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  if (!event->spontaneous())
    if (QWidget* owner = parentWidget(); owner && owner->isVisible()) owner->activateWindow();
}

}  // namespace kolvane
