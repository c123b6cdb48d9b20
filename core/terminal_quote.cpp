/*
 * Turns outside text into a short excerpt a terminal can show but not act on. It walks the text
 * one UTF-8 sequence at a time and writes printable characters as they are. Control characters,
 * backslashes and bytes that are not UTF-8 come out as escapes.
 */
#include "core/terminal_quote.h"

#include "core/utf8.h"

namespace kolvane {
namespace {

// Two lowercase hex digits, high nibble first: 0x1B gives "\x1b".
void AppendHex(std::string& out, unsigned char byte) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out += "\\x";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0xF];
}

}  // namespace

std::string TerminalExcerpt(std::string_view text) {
  std::string out;
  std::size_t at = 0;
  // The limit counts characters, not bytes: a two-byte "é" counts once.
  for (std::size_t shown = 0; at < text.size() && shown < kQuotedCharacters; ++shown) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    const std::size_t length = Utf8SequenceLength(text.substr(at));
    // A byte that starts no well-formed sequence is escaped alone, and the next byte is tried
    // afresh.
    if (length == 0) {
      AppendHex(out, c);
      ++at;
      continue;
    }
    // With a 0xC2 lead the sequence is two bytes long, so this is U+0080 to U+009F.
    const bool c1_control = c == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0;
    if (c1_control) {
      AppendHex(out, c);
      AppendHex(out, static_cast<unsigned char>(text[at + 1]));
    } else if (c == '\\') {
      out += "\\\\";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20 || c == 0x7F) {
      AppendHex(out, c);
    } else {
      out.append(text.substr(at, length));
    }
    at += length;
  }
  // The ellipsis appears only when text is left over, so a text of exactly 60 characters gets
  // none.
  if (at < text.size()) out += "…";
  return out;
}

std::string QuotedForTerminal(std::string_view text) { return "'" + TerminalExcerpt(text) + "'"; }

}  // namespace kolvane
