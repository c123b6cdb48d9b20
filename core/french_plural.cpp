#include "core/french_plural.h"

namespace kolvane {

bool TakesFrenchPlural(const DecimalNumber& number) {
  // The digits have no leading zero: one integer digit is a value from 1 to 9.99...
  const long integer_digits = number.IntegerDigits();
  return integer_digits > 1 || (integer_digits == 1 && number.Digits()[0] >= '2');
}

}  // namespace kolvane
