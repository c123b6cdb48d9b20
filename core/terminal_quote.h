// Outside text quoted in a message for a terminal: short, and unable to drive the terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kolvane {

// How many characters of a quoted text a message shows at most.
inline constexpr std::size_t kQuotedCharacters = 60;

// `text` as a message shows it: its first kQuotedCharacters characters, then "…" when there
// are more. Control characters (C0, DEL and C1) and bytes that are not UTF-8 come out as
// escapes ("\x1b", "\xff"; tab, newline and carriage return as "\t", "\n", "\r") and a
// backslash as "\\", so the result is valid UTF-8 with nothing a terminal would act on.
std::string TerminalExcerpt(std::string_view text);

// TerminalExcerpt(text) between single quotes: 'abc'.
std::string QuotedForTerminal(std::string_view text);

}  // namespace kolvane
