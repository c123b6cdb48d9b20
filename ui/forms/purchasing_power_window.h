// The « Pouvoir d'achat » window: what an amount of one year is worth in the money of
// another year, by a country's price series.
//
// The pipeline: a field's text -> textChanged -> FieldChange -> AnswerPurchasingPower
// (purchasing_power_form.h) -> the sentence, the result field, the moneys and the warning;
// the reader hears the sentence once the typing stops (ReaderAnnouncer).
//
// One window for the program, made by the main window when first asked for, and shown
// again for every later opening. It is not modal: it lies above the main window (whose
// child it is), stays on top with it, and hides and comes back with it (the notification
// area, a minimised main window). Escape or « Fermer » (a click, Space or Enter) hides it.
// The amount's field takes keys as the main window's does; the fields take pasted text
// trimmed, the amount a grouped number too, and copy numbers plain (number_clipboard.h).
#pragma once

#include <QDialog>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "form/power_money_choice.h"
#include "settings/settings_state.h"
#include "ui/accessibility/reader_announcer.h"
#include "ui/forms/purchasing_power_design.h"

namespace kolvane {

class PurchasingPowerWindow : public QDialog {
 public:
  // The main window's amount as the main window holds it.
  struct TakenAmount {
    std::string text;           // the amount field's text
    std::string currency_code;  // the main window's currency ("FRF")
    bool in_euros = false;      // the amount is in euros (the main window converts from them)
  };

  // `owner` is the main window; `seps` and `state` (its "." key setting) must outlive the
  // window.
  PurchasingPowerWindow(const Separators& seps, const SettingsState& state, QWidget& owner);

  // The main window's amount comes in: its text into the amount's field and, where the
  // currency has a price series, that series, shown or not.
  void TakeAmount(const std::string& text, std::string_view currency_code, bool in_euros);
  const TakenAmount& taken_amount() const { return taken_; }
  // Shows the window and brings it to the front, the focus in the amount's year. Opened
  // from hidden, the comparison year is the series' last, and it is placed beside the
  // main window where the screen has room.
  void Open(bool on_top);
  // Stays above every window, or not, as the main window does.
  void StayOnTop(bool on);

  // The handlers, named after their control and event.
  // A field's text changed: the answer follows.
  void FieldChange();
  // Another country: its years, its moneys and its source show, and the answer follows.
  void CountryChange();
  // The user chose the amount's money, or the result's, in its list: it stays until changed.
  void AmountMoneyChoice();
  void ValueMoneyChoice();

  // The main window's amount and its money: euros when `in_euros`, else the currency
  // `currency_code`. A non-zero amount keeps that money while years are typed; an empty or
  // zero one leaves the money to follow the amount's year.
  void TakeMainMoney(const std::string& amount, std::string_view currency_code, bool in_euros);

  const PurchasingPowerDesign& design() const { return d_; }
  const ReaderAnnouncer& announcer() const { return announcer_; }

 protected:
  void showEvent(QShowEvent* event) override;
  // Hands the focus back to the main window.
  void hideEvent(QHideEvent* event) override;
  // The main window hiding and showing again; Enter on « Fermer ».
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Wire();
  void WireMoneys();
  // The lists of moneys hold the country's, each showing the money of the answer.
  void FillMoneyLists();
  void ShowMoneys(const Money* amount_money, const Money* result_money);
  // The answer's sentence, whole where its room holds it, else with its long numbers cut
  // visibly; or a hint, drawn plain.
  void ShowSentence(const std::string& sentence, bool answered);
  // Beside the main window, right, left, below or above, where the screen has room for
  // the whole window; where it has none, the window manager places it.
  void PlaceBesideOwner();

  const Separators& seps_;
  const SettingsState& state_;
  PurchasingPowerDesign d_;
  ReaderAnnouncer announcer_{*this};
  int series_index_ = 0;  // the series shown, in AllPriceSeries()
  PowerMoneyChoice moneys_;
  TakenAmount taken_;
  bool place_ = true;           // placed at its next showing
  bool hidden_by_owner_ = false;  // hidden with the main window, shown again with it
  bool country_changed_ = false;  // the next answer said starts with the country's name
};

}  // namespace kolvane
