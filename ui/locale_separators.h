// The user's number separators, read once at start.
#pragma once

#include <QLocale>

#include "core/number_text.h"

namespace kolvane {

// The first character of `locale`'s decimal point and of its group separator (U'\0' when it
// has none).
Separators SeparatorsOf(const QLocale& locale);

}  // namespace kolvane
