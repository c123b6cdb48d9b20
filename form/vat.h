// Adding the VAT percentage to the amount, or taking it off.
#pragma once

#include <stdexcept>
#include <string>

#include "core/number_text.h"
#include "form/fields.h"

namespace kolvane {

// Raised when the arithmetic fails (a percentage of -100 taken off, an overflow).
class EMathError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The "+" VAT button (SpeedButton5Click): amount <- a + a * p / 100, written with "0.0000" (which
// raises the amount's change event). An empty amount does nothing. `tva` is parsed first, then the
// amount; a text that is not a number raises EConvertError and leaves the amount as it was.
void AddVat(TextField& amount, const std::string& tva, const Separators& seps);

// The "-" VAT button (SpeedButton4Click): the amount includes the VAT; amount <- a / (1 + p / 100),
// so that adding then taking off returns the amount. Same rules as AddVat.
void RemoveVat(TextField& amount, const std::string& tva, const Separators& seps);

}  // namespace kolvane
