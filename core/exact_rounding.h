// Exact decimal rounding of a conversion, so that results equal the legal ones.
#pragma once

#include <optional>

#include "core/number_text.h"

namespace kolvane {

// amount * times / over, rounded half away from zero to `decimals` decimals (0 to 18),
// computed exactly on integers. Returns nullopt when `over` is zero or the operands are
// beyond exact 128-bit arithmetic (magnitudes past about 10^18, or 30 and more digits).
std::optional<DecimalNumber> RoundedRatio(const DecimalNumber& amount, const DecimalNumber& times,
                                          const DecimalNumber& over, int decimals);

// The decimal 1.
DecimalNumber DecimalOne();

}  // namespace kolvane
