// Text laid out for an 80-column terminal, as GNU's standards ask of --help and --list:
// words wrapped at a width counted in characters, not bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kolvane {

// The widest line kolvane-convert writes on its own: 79 characters and the line end.
inline constexpr std::size_t kTextWidth = 79;

// The characters of `text` (UTF-8): what a terminal's columns count.
std::size_t TextColumns(std::string_view text);

// `text`'s words, a single space apart, in lines of at most `width` characters (a word longer
// than that stands alone): the first line starts with `first`, the others with `rest`; each
// line ends with "\n".
std::string Wrapped(std::string_view text, std::string_view first, std::string_view rest,
                    std::size_t width = kTextWidth);

}  // namespace kolvane
