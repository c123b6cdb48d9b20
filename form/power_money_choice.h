// Which moneys the « Pouvoir d'achat » window's amount and result are in. Each follows its
// year (the money of the amount's year, of the comparison year) until it is set: by the
// user's choice in its list, or, for the amount, by the main window's amount, which keeps
// its money (euros when the main window converts from euros, its currency otherwise) while
// years are typed. A set money stays until the user changes it, a new non-zero amount comes
// from the main window, or the country changes to one that has no such money.
#pragma once

#include <string>
#include <string_view>

#include "core/money_table.h"
#include "core/number_text.h"

namespace kolvane {

class PowerMoneyChoice {
 public:
  // The moneys are of `country` (ISO 3166): a money set that it does not have (by its key)
  // follows its year again.
  void SetCountry(std::string_view country);

  // The main window's amount text and its money: a currency code of the currency table,
  // unless `in_euros`. An amount that is empty, zero or no number sets no money: the user's
  // choice stays, else the amount's money follows its year; so it does for a currency of
  // another country than the one set.
  void TakeMainAmount(std::string_view amount, const Separators& seps,
                      std::string_view currency_code, bool in_euros);

  // The user's choice in a list: one of the country's moneys.
  void ChooseAmountMoney(const Money& money) {
    amount_key_ = money.key;
    amount_chosen_ = true;
  }
  void ChooseResultMoney(const Money& money) { result_key_ = money.key; }

  // The set moneys, of the country set; nullptr where the money follows its year.
  const Money* amount_money() const;
  const Money* result_money() const;

 private:
  std::string country_ = "FR";
  // The set moneys by their keys or codes, which name a money of any country that has it
  // (FindMoney); empty: the money follows its year.
  std::string amount_key_;
  std::string result_key_;
  bool amount_chosen_ = false;  // amount_key_ is the user's choice, not the main window's
};

}  // namespace kolvane
