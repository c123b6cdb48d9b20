// kolvane-convert from its arguments to its exit status.
#pragma once

#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "core/text_conversion.h"

namespace kolvane {

inline constexpr int kExitConverted = 0;
inline constexpr int kExitBadLine = 1;  // an amount could not be converted, or writing failed
inline constexpr int kExitUsage = 2;

// Why the amount `text` has no result, in French: the text quoted short and harmless for a
// terminal, then the reason.
std::string RefusalText(AmountError error, std::string_view text);

// The whole program: `args` are the arguments after its name, `locale` the user's
// separators. Returns the exit status.
int RunConvertCommand(std::span<const std::string_view> args, const Separators& locale,
                      std::FILE* in, std::FILE* out, std::FILE* err);

}  // namespace kolvane
