// A year written alone: the one reading of a year from text, for the command line, the
// window's fields and the tables' dates.
#pragma once

#include <optional>
#include <string_view>

namespace kolvane {

// The year that `text` holds as digits alone, blanks around allowed ("1985", " 2001 ",
// "0999"): at most six digits, so that any year read fits an int with room. nullopt for an
// empty text, a sign, a separator or any other character, and for more than six digits.
std::optional<int> ReadYear(std::string_view text);

}  // namespace kolvane
