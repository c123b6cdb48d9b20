// The « Pouvoir d'achat » window's moneys: the two lists of the country's moneys, the user's
// choice in them, the main window's money, and the sentence fitted to its room.
#include <QFontMetrics>
#include <QLayout>

#include "core/money_table.h"
#include "core/price_series.h"
#include "form/purchasing_power_form.h"
#include "ui/binding/form_glue.h"
#include "ui/forms/purchasing_power_window.h"

namespace kolvane {
namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// The money at `index` of the country's, nullptr when there is none.
const Money* MoneyAt(std::string_view country, int index) {
  const auto moneys = MoneysOfCountry(country);
  if (index < 0 || index >= static_cast<int>(moneys.size())) return nullptr;
  return &moneys[static_cast<std::size_t>(index)];
}

// Shows `money` in `list` (none where there is none yet), never as the user's choice:
// `activated` alone is the user's.
void Show(QComboBox& list, std::string_view country, const Money* money) {
  const auto moneys = MoneysOfCountry(country);
  int index = -1;
  for (std::size_t i = 0; i < moneys.size(); ++i)
    if (&moneys[i] == money) index = static_cast<int>(i);
  list.setCurrentIndex(index);
}

}  // namespace

void PurchasingPowerWindow::WireMoneys() {
  ConnectHandler(d_.AmountMoney, &QComboBox::activated, this, [this] { AmountMoneyChoice(); });
  ConnectHandler(d_.ValueMoney, &QComboBox::activated, this, [this] { ValueMoneyChoice(); });
}

void PurchasingPowerWindow::FillMoneyLists() {
  const std::string_view country = AllPriceSeries()[series_index_].country_code;
  for (QComboBox* list : {d_.AmountMoney, d_.ValueMoney}) {
    list->clear();
    for (const Money& money : MoneysOfCountry(country))
      list->addItem(FromUtf8(MoneyChoiceText(money)));
  }
}

void PurchasingPowerWindow::ShowMoneys(const Money* amount_money, const Money* result_money) {
  const std::string_view country = AllPriceSeries()[series_index_].country_code;
  Show(*d_.AmountMoney, country, amount_money);
  Show(*d_.ValueMoney, country, result_money);
}

void PurchasingPowerWindow::AmountMoneyChoice() {
  const std::string_view country = AllPriceSeries()[series_index_].country_code;
  if (const Money* money = MoneyAt(country, d_.AmountMoney->currentIndex())) {
    moneys_.ChooseAmountMoney(*money);
    FieldChange();
  }
}

void PurchasingPowerWindow::ValueMoneyChoice() {
  const std::string_view country = AllPriceSeries()[series_index_].country_code;
  if (const Money* money = MoneyAt(country, d_.ValueMoney->currentIndex())) {
    moneys_.ChooseResultMoney(*money);
    FieldChange();
  }
}

void PurchasingPowerWindow::TakeMainMoney(const std::string& amount,
                                          std::string_view currency_code, bool in_euros) {
  moneys_.TakeMainAmount(amount, seps_, currency_code, in_euros);
  FieldChange();
}

void PurchasingPowerWindow::ShowSentence(const std::string& sentence, bool answered) {
  QLabel& label = *d_.Sentence;
  QFont font = label.font();
  font.setBold(answered);
  label.setFont(font);
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, answered ? AnswerColour() : HintColour());
  label.setPalette(palette);
  // The room the design keeps for the sentence: its lines at the window's width.
  if (layout()) layout()->activate();
  const QFontMetrics metrics(label.font());
  const int width = std::max(label.width(), label.minimumSizeHint().width());
  const auto fits = [&](const QString& text) {
    return metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text).height() <=
           label.minimumHeight();
  };
  QString text = FromUtf8(BreakableSentence(sentence));
  // Cut visibly, longer numbers first: « Valeur » holds the result whole.
  for (std::size_t longest = 64; !fits(text) && longest >= 16; longest /= 2)
    text = FromUtf8(BreakableSentence(sentence, longest));
  label.setText(text);
  label.setVisible(!sentence.empty());
}

}  // namespace kolvane
