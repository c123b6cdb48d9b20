/*
 * Rewrites the amount field with the VAT percentage added or taken off. Both buttons share
 * ApplyVat, which parses both texts, computes in Extended and writes the amount back only when the
 * result is finite.
 */
#include "form/vat.h"

#include <cmath>

namespace kolvane {
namespace {

constexpr const char* kVatPattern = "0.0000";

enum class Vat { kAdd, kTakeOff };

void ApplyVat(Vat how, TextField& amount, const std::string& tva, const Separators& seps) {
  const std::string text = amount.Text();
  if (text.empty()) return;
  // The percentage first: when both texts are bad, the message names the percentage.
  const Extended p = ParseNumber(tva, seps);
  const Extended a = ParseNumber(text, seps);
  Extended v;
  if (how == Vat::kAdd) {
    v = a + a * p / 100;
  } else {
    // With p = 20, a = 120 gives 120 / 1.2 = 100, and adding 20 back gives 100 + 20 = 120.
    const Extended divisor = 1 + p / 100;
    // A percentage of -100 makes the divisor zero.
    if (divisor == 0) throw EMathError("Division de virgule flottante par zéro");
    v = a / divisor;
  }
  if (!std::isfinite(v)) throw EMathError("Débordement de virgule flottante");
  amount.SetText(FormatNumber(kVatPattern, v, seps));
}

}  // namespace

void AddVat(TextField& amount, const std::string& tva, const Separators& seps) {
  ApplyVat(Vat::kAdd, amount, tva, seps);
}

void RemoveVat(TextField& amount, const std::string& tva, const Separators& seps) {
  ApplyVat(Vat::kTakeOff, amount, tva, seps);
}

}  // namespace kolvane
