// UTF-8: characters encoded one by one, and texts from files and terminals read one
// sequence at a time.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kolvane {

// Encodes one Unicode character as UTF-8; a surrogate or a code past U+10FFFF gives U+FFFD.
std::string Utf8(char32_t c);

// The length of the well-formed UTF-8 sequence at the front of `text`, or 0 when there is
// none (a stray or missing continuation byte, an overlong form, a surrogate, a code point
// past U+10FFFF, or an empty text). `code` gets the sequence's code point.
std::size_t Utf8SequenceLength(std::string_view text, char32_t& code);
std::size_t Utf8SequenceLength(std::string_view text);

}  // namespace kolvane
