// The settings file's integers as text: the rules by which its flags are read and written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kolvane {

// Integer to plain decimal text.
std::string IntToText(std::int32_t value);

// Text to a signed 32-bit integer: leading blanks, then a sign and decimal digits within
// range, or "$", "x", "0x" (any case) and up to eight hex digits as a 32-bit pattern.
// Returns `default_value` for anything else; never fails.
std::int32_t TextToIntDef(std::string_view text, std::int32_t default_value);

}  // namespace kolvane
