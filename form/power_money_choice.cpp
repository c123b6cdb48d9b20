#include "form/power_money_choice.h"

#include "core/amount_text.h"
#include "core/ascii_text.h"

namespace kolvane {
namespace {

// The money `key` names in `country` whatever the year: a key names its money, a currency
// code the last money of that code (the franc, not the old franc: the main window's rates
// are the last ones).
const Money* SetMoney(std::string_view country, const std::string& key) {
  if (key.empty()) return nullptr;
  return FindMoney(country, key, 9999);
}

}  // namespace

void PowerMoneyChoice::SetCountry(std::string_view country) { country_ = country; }

void PowerMoneyChoice::TakeMainAmount(std::string_view amount, const Separators& seps,
                                      std::string_view currency_code, bool in_euros) {
  const std::optional<DecimalNumber> number = ReadAmount(TrimBlanks(amount), seps);
  if (number && !number->IsZero()) {
    amount_key_ = in_euros ? std::string("EUR") : std::string(currency_code);
    amount_chosen_ = false;
  } else if (!amount_chosen_) {
    amount_key_.clear();
  }
}

const Money* PowerMoneyChoice::amount_money() const { return SetMoney(country_, amount_key_); }

const Money* PowerMoneyChoice::result_money() const { return SetMoney(country_, result_key_); }

}  // namespace kolvane
