// Reading UTF-8 one sequence at a time, for the texts that come from files and terminals.
#pragma once

#include <cstddef>
#include <string_view>

namespace kolvane {

// The length of the well-formed UTF-8 sequence at the front of `text`, or 0 when there is
// none (a stray or missing continuation byte, an overlong form, a surrogate, a code point
// past U+10FFFF, or an empty text). `code` gets the sequence's code point.
std::size_t Utf8SequenceLength(std::string_view text, char32_t& code);
std::size_t Utf8SequenceLength(std::string_view text);

}  // namespace kolvane
