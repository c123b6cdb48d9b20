#include "form/entry_rules.h"

namespace kolvane {

char32_t FilterAmountKey(char32_t key, bool point, const Separators& seps) {
  // The "." key gives the locale's decimal separator, whichever it is.
  if (key == U'.' && !point) key = seps.decimal;
  if (key == U' ' || key == U'+' || key == U'-') return U'\0';
  return key;
}

void ZeroFieldOnDelete(int& key, TextField& field) {
  if (key == kKeyDelete) field.SetText("0");
}

}  // namespace kolvane
