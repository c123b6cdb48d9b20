// Exact decimal rounding of a conversion, so that results equal the legal ones.
#pragma once

#include <optional>

#include "core/number_text.h"

namespace kolvane {

// amount * times / over, rounded half away from zero to `decimals` decimals (0 to 18),
// computed exactly on integers. Returns nullopt when `over` is zero or the operands are
// beyond exact 128-bit arithmetic (magnitudes past about 10^18, or 30 and more digits):
// the caller then falls back to extended arithmetic.
std::optional<DecimalNumber> RoundedRatio(const DecimalNumber& amount, const DecimalNumber& times,
                                          const DecimalNumber& over, int decimals);

// The shortest decimal that reads back as `value` at 18 significant digits: the rate
// 6.55957L gives 655957 * 10^-5.
DecimalNumber DecimalOf(Extended value);

// The decimal 1.
DecimalNumber DecimalOne();

}  // namespace kolvane
