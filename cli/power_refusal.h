// Why an amount of a year has no worth in another, in words: the converter's failures
// (power_amount.h) worded by the purchasing power's texts (power_messages.h).
#pragma once

#include <string>
#include <string_view>

#include "cli/power_amount.h"

namespace kolvane {

// Why the amount `amount`, in `code` (empty: the money of its year), has no worth in
// `to_code`, the results' money.
std::string PowerRefusalText(const PowerConverted& result, std::string_view amount,
                             std::string_view code, std::string_view to_code);

// Why the amount text `text` has no worth: the text quoted short and harmless for a
// terminal, then the reason.
std::string WorthRefusalText(WorthError error, std::string_view text);

}  // namespace kolvane
