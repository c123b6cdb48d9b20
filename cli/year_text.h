// The year of a table field: a year, or a date whose year leads or ends it.
#pragma once

#include <optional>
#include <string_view>

namespace kolvane {

// "1985", "1985-03-12", "1985/03", "12/03/1985", "12.03.1985" (blanks around allowed) give
// 1985: four digits alone, or four digits then "-", "/" or "." and more, or "-", "/" or "."
// then four digits that end the text. nullopt for anything else ("85", "mars 1985").
std::optional<int> YearOfField(std::string_view text);

}  // namespace kolvane
