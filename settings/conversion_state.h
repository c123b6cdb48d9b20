// The part of the settings the conversion reads and writes.
#pragma once

#include "core/number_text.h"

namespace kolvane {

struct ConversionState {
  Extended Taux = 0;  // the rate of the selected currency per euro
  bool Euro = true;   // the amount is typed in euros
};

}  // namespace kolvane
