// Why an amount has no result, in French, for kolvane-convert's messages.
#pragma once

#include <string>
#include <string_view>

#include "core/text_conversion.h"

namespace kolvane {

// Why the amount `text` has no result: the text quoted short and harmless for a terminal,
// then the reason.
std::string RefusalText(AmountError error, std::string_view text);

}  // namespace kolvane
