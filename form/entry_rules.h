// What a keystroke may put into a number field (the amount field and the VAT field alike).
#pragma once

#include "core/number_text.h"
#include "form/fields.h"

namespace kolvane {

// The virtual key code of the Delete key.
inline constexpr int kKeyDelete = 46;

// The character a number field inserts for the typed `key`, or U'\0' to drop it (the windows'
// Edit1KeyPress).
// A "." becomes the decimal separator unless `point` (the "." key stays as typed); blanks,
// "+" and "-" are dropped; every other character passes. Pasted text is not filtered.
char32_t FilterAmountKey(char32_t key, bool point, const Separators& seps);

// On Delete the field's text becomes "0" first (the windows' Edit1KeyDown); the key is left
// as it is, so the field's own Delete handling runs afterwards on the new text.
void ZeroFieldOnDelete(int& key, TextField& field);

}  // namespace kolvane
