// Small rules on ASCII text that codes, keys and fields share: a comparison that ignores the
// case of ASCII letters, and the blanks trimmed around a field.
#pragma once

#include <string_view>

namespace kolvane {

// Whether `a` and `b` are the same text once ASCII letters are folded to one case ("frf" and
// "FRF"); every other byte, accented letters included, must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// `text` without its leading and trailing blanks: ' ', '\t', '\r', '\n', '\v' and '\f'.
std::string_view TrimBlanks(std::string_view text);

}  // namespace kolvane
