// The « Pouvoir d'achat » window: what an amount of one year is worth in the money of
// another year, by a country's price series.
//
// The pipeline: a field's text -> textChanged -> FieldChange -> AnswerPurchasingPower
// (purchasing_power_form.h) -> the sentence, the result field, the moneys and the warning;
// the reader hears the sentence once the typing stops (ReaderAnnouncer).
//
// One window for the program, made by the main window when first asked for, and shown
// again for every later opening. It is not modal: it lies above the main window (whose
// child it is), and stays on top with it. Escape or « Fermer » hides it.
#pragma once

#include <QDialog>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "form/power_money_choice.h"
#include "ui/accessibility/reader_announcer.h"
#include "ui/forms/purchasing_power_design.h"

namespace kolvane {

class PurchasingPowerWindow : public QDialog {
 public:
  // `owner` is the main window; `seps` must outlive the window.
  PurchasingPowerWindow(const Separators& seps, QWidget& owner);

  // Shows the window with `amount` (the main window's amount) and, where `currency_code`
  // (the main window's currency) has a price series, that series; the comparison year is
  // the series' last. A window already shown keeps its fields and comes to the front.
  void Open(const std::string& amount, std::string_view currency_code, bool on_top);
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

 private:
  void Wire();
  void WireMoneys();
  // The lists of moneys hold the country's, each showing the money of the answer.
  void FillMoneyLists();
  void ShowMoneys(const Money* amount_money, const Money* result_money);
  // The answer's sentence, whole where its room holds it, else with its long numbers cut
  // visibly; or a hint, drawn plain.
  void ShowSentence(const std::string& sentence, bool answered);

  const Separators& seps_;
  PurchasingPowerDesign d_;
  ReaderAnnouncer announcer_{*this};
  int series_index_ = 0;  // the series shown, in AllPriceSeries()
  PowerMoneyChoice moneys_;
  bool placed_ = false;
};

}  // namespace kolvane
