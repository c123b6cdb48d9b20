// The number separators of the user's locale, read alike by the window and kolvane-convert.
#pragma once

#include "core/number_text.h"

class QLocale;

namespace kolvane {

// The first character of `locale`'s decimal point and of its group separator. An empty
// decimal point gives "."; an empty group separator gives U'\0' (no grouping).
Separators SeparatorsOf(const QLocale& locale);

// SeparatorsOf(QLocale::system()). Qt reads LC_ALL, LC_NUMERIC and LANG itself, from its
// own locale data, so this needs no locale installed on the machine.
Separators SystemSeparators();

}  // namespace kolvane
