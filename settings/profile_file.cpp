/*
 * Holds an INI file as a list of lines, each keeping its own line break, so Bytes() gives back
 * every byte a write did not touch. Lookups scan the lines in order and compare names folded to
 * Windows-1252 lower case, so the first match wins. ReadString and WriteString convert names and
 * values between UTF-8 and the file's Windows-1252 bytes. New lines go through Insert, which gives
 * them the file's own line break.
 */
#include "settings/profile_file.h"

#include <algorithm>
#include <optional>

#include "settings/windows1252.h"

namespace kolvane {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Windows-1252 lower case: ASCII, the accented capitals 0xC0-0xDE (but 0xD7, the
// multiplication sign), and Š, Œ, Ž and Ÿ, which sit apart.
char FoldCase(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // Adding 0x20 moves each of these capitals onto its lower-case letter, so 0x41 becomes 0x61 and
  // 0xC8 becomes 0xE8.
  if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)) {
    return static_cast<char>(byte + 0x20);
  }
  switch (byte) {
    case 0x8A:
      return static_cast<char>(0x9A);
    case 0x8C:
      return static_cast<char>(0x9C);
    case 0x8E:
      return static_cast<char>(0x9E);
    case 0x9F:
      // This lower-case letter sits at 0xFF, not at the 0x10 offset the other three keep.
      return static_cast<char>(0xFF);
    default:
      return c;
  }
}

std::string Folded(std::string_view bytes) {
  std::string folded(bytes);
  std::transform(folded.begin(), folded.end(), folded.begin(), FoldCase);
  return folded;
}

// The name of the section a line opens, or nullopt when it opens none.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  const std::size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  // Only the text between the "[" and the first "]" counts, trimmed, so "[ a ]b]" names "a". An
  // empty "[]" still opens a section with an empty name.
  return Trim(line.substr(1, close - 1));
}

struct KeyLine {
  std::string_view key;
  std::string_view value;
};

std::optional<KeyLine> SplitKey(std::string_view line) {
  // A section line that holds "=", such as "[a=b]", is never taken for a key.
  if (SectionName(line)) return std::nullopt;
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return KeyLine{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

}  // namespace

// Splits at each LF, and a CR just before it is treated as part of the break. "a\n" gives one line
// and no empty line after it. A last line without LF gets an empty end, so Bytes() leaves it
// without one.
ProfileFile::ProfileFile(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t newline = bytes.find('\n');
    std::string_view text = bytes.substr(0, newline);
    std::string end;
    if (newline != std::string_view::npos) {
      end = "\n";
      if (!text.empty() && text.back() == '\r') {
        text.remove_suffix(1);
        end = "\r\n";
      }
      bytes.remove_prefix(newline + 1);
    } else {
      bytes = {};
    }
    lines_.push_back({std::string(text), std::move(end)});
  }
}

std::size_t ProfileFile::FindSection(std::string_view folded_section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const auto name = SectionName(lines_[i].text);
    // The caller passes an already folded name, and the file's name is folded here, so both sides
    // compare in the same case.
    if (name && Folded(*name) == folded_section) return i;
  }
  return lines_.size();
}

std::size_t ProfileFile::FindKey(std::size_t section, std::string_view folded_key) const {
  // The search starts below the section's header and stops at the next header, so a key further
  // down belongs to that later section.
  for (std::size_t i = section + 1; i < lines_.size(); ++i) {
    if (SectionName(lines_[i].text)) break;
    const auto key_line = SplitKey(lines_[i].text);
    if (key_line && Folded(key_line->key) == folded_key) return i;
  }
  return lines_.size();
}

std::string ProfileFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view default_value) const {
  // The names are converted to Windows-1252 before folding, because the lines hold Windows-1252
  // bytes and the accented capitals fold only there.
  const std::size_t section_line = FindSection(Folded(Utf8ToWindows1252(section)));
  if (section_line == lines_.size()) return std::string(default_value);
  const std::size_t key_line = FindKey(section_line, Folded(Utf8ToWindows1252(key)));
  if (key_line == lines_.size()) return std::string(default_value);

  // FindKey returns this line only after SplitKey accepted it, so the optional holds a value.
  std::string_view value = SplitKey(lines_[key_line].text)->value;
  // Quotes come off only when both ends carry the same mark: "'a'" gives a, "'a\"" stays as it is,
  // and a lone quote character is kept.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  // The value is cut while it is still Windows-1252, one byte per character, so at most 2047
  // characters reach the conversion.
  return Windows1252ToUtf8(value.substr(0, kValueBufferSize - 1));
}

void ProfileFile::WriteString(std::string_view section, std::string_view key,
                              std::string_view value) {
  std::string bytes = Utf8ToWindows1252(value);
  // A kept CR or LF would split the line, and Bytes() would write part of the value as a line of
  // its own.
  std::replace_if(
      bytes.begin(), bytes.end(), [](char c) { return c == '\r' || c == '\n'; }, '?');
  const std::string section_bytes = Utf8ToWindows1252(section);
  const std::string key_bytes = Utf8ToWindows1252(key);

  const std::size_t section_line = FindSection(Folded(section_bytes));
  if (section_line == lines_.size()) {
    Insert(lines_.size(), "[" + section_bytes + "]");
    Insert(lines_.size(), key_bytes + "=" + bytes);
    return;
  }
  const std::size_t key_line = FindKey(section_line, Folded(key_bytes));
  if (key_line != lines_.size()) {
    // Only the value changes: the key keeps its spelling and its layout.
    std::string& text = lines_[key_line].text;
    // SplitKey matched this line, so it holds an "=". The blanks after it stay, so "key = old"
    // becomes "key = new".
    std::size_t value_start = text.find('=') + 1;
    while (value_start < text.size() && IsBlank(text[value_start])) ++value_start;
    text = text.substr(0, value_start) + bytes;
    return;
  }
  // After the section's last line that is not blank, so that the blank lines that part it
  // from the next section stay where they are.
  std::size_t last = section_line;
  // Blank lines and comment lines are passed over, so the new key follows the last key or comment
  // rather than the gap before the next section.
  for (std::size_t i = section_line + 1; i < lines_.size() && !SectionName(lines_[i].text); ++i) {
    if (!Trim(lines_[i].text).empty()) last = i;
  }
  Insert(last + 1, key_bytes + "=" + bytes);
}

std::string ProfileFile::Bytes() const {
  std::string bytes;
  for (const Line& line : lines_) bytes += line.text + line.end;
  return bytes;
}

std::string ProfileFile::LineEnd() const {
  for (const Line& line : lines_) {
    if (!line.end.empty()) return line.end;
  }
  // A file with no line break at all, empty or a single unterminated line, gives its new lines CR
  // LF.
  return "\r\n";
}

void ProfileFile::Insert(std::size_t index, std::string text) {
  const std::string end = LineEnd();
  // A line placed after a last line that has no line break gives it one.
  if (index == lines_.size() && !lines_.empty() && lines_.back().end.empty()) {
    lines_.back().end = end;
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), Line{std::move(text), end});
}

}  // namespace kolvane
