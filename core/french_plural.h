// The French plural of a unit after an amount: "1,5 franc", "2 francs", "-3 euros".
#pragma once

#include "core/decimal.h"

namespace kolvane {

// Whether the unit after `number` takes the plural: French puts it from 2 on, by the
// number's size whatever its sign (|number| >= 2), so 0, 1 and 1,99 take the singular.
bool TakesFrenchPlural(const DecimalNumber& number);

}  // namespace kolvane
