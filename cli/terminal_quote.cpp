/*
 * Turns a text of the input into a short, readable excerpt for a message: at most
 * kQuotedCharacters characters, with each well-formed UTF-8 character copied. Control characters,
 * the backslash and ill-formed bytes are written as escapes, and "…" is appended when the text was
 * cut. Utf8SequenceLength decides what counts as a character, and AppendHex writes one byte as
 * "\x" with two lowercase hex digits.
 */
#include "cli/terminal_quote.h"

namespace kolvane {
namespace {

// The length of the well-formed UTF-8 sequence at the start of `text` (overlong forms,
// surrogates and code points past U+10FFFF are not), 0 when there is none.
std::size_t Utf8SequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length;
  // Narrowing this range rejects overlong forms after E0 and F0, surrogates after ED, and code
  // points past U+10FFFF after F4; leads C0, C1 and F5 up are refused outright.
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // A sequence cut short by the end of the text gives 0, so its bytes are escaped one by one.
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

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
  for (std::size_t shown = 0; at < text.size() && shown < kQuotedCharacters; ++shown) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    const std::size_t length = Utf8SequenceLength(text.substr(at));
    // An ill-formed byte counts as one shown character and moves on one byte: 0xFF becomes "\xff".
    if (length == 0) {
      AppendHex(out, c);
      ++at;
      continue;
    }
    // C2 followed by 80 to 9F encodes U+0080 to U+009F, the C1 controls; the length of 2 found
    // above guarantees the second byte exists.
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
  if (at < text.size()) out += "…";
  return out;
}

std::string QuotedForTerminal(std::string_view text) { return "'" + TerminalExcerpt(text) + "'"; }

}  // namespace kolvane
