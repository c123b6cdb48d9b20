// The number separators of the user's locale, read as the window reads them.
#pragma once

#include "core/number_text.h"

namespace kolvane {

// The first character of QLocale::system()'s decimal point and group separator. Qt reads
// LC_ALL, LC_NUMERIC and LANG itself, from its own locale data, so this needs no locale
// installed on the machine. An empty decimal point gives "."; an empty group separator
// gives U'\0' (no grouping).
Separators SystemSeparators();

}  // namespace kolvane
