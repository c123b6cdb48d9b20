#include "cli/wrapped_text.h"

#include <algorithm>

namespace kolvane {

// Counts characters and fills lines with words, one word at a time.
std::size_t TextColumns(std::string_view text) {
  // Every byte but UTF-8's continuation bytes starts a character.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::string Wrapped(std::string_view text, std::string_view first, std::string_view rest,
                    std::size_t width) {
  std::string out;
  std::string line(first);
  bool line_has_word = false;
  while (!text.empty()) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    text.remove_prefix(start);
    const std::size_t end = std::min(text.find(' '), text.size());
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end);
    // The prefix counts toward the width, and a line's first word is never moved: with width 10,
    // line "ab" and word "cdefghij", 2 + 1 + 8 = 11 starts a new line.
    if (line_has_word && TextColumns(line) + 1 + TextColumns(word) > width) {
      out += line + "\n";
      line = rest;
      line_has_word = false;
    }
    if (line_has_word) line += ' ';
    line += word;
    line_has_word = true;
  }
  // Empty or all-space text still gives `first` and "\n".
  return out + line + "\n";
}

}  // namespace kolvane
