// A private-profile (INI) file held in memory, read and changed the way the Windows
// private-profile functions do it, so that files of the Windows version keep working.
//
// The file is Windows-1252 bytes; names and values given and returned are UTF-8.
//   - Lines end with LF or CR LF. A line "[name]" opens a section (blanks around the
//     name are ignored, and anything after the "]"); a line "key=value" is a key of the
//     section above it (blanks around the key and the value are ignored). Any other line
//     (comments, blank lines, lines without "=") is kept but has no meaning.
//   - Section and key names are matched without regard to case, for the accented letters
//     of Windows-1252 as for ASCII ("PARAMÈTRES" is "Paramètres", not "Parametres").
//   - Where a section or a key appears twice, the first one counts.
//   - A write changes nothing but the value of its key: every other line, and the key's
//     spelling and layout, keep their bytes and their place.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kolvane {

class ProfileFile {
 public:
  // Values are read through a buffer of this many characters, its last one the terminator.
  static constexpr std::size_t kValueBufferSize = 2048;

  // An empty file.
  ProfileFile() = default;
  // The file whose Windows-1252 contents are `bytes`.
  explicit ProfileFile(std::string_view bytes);

  // The value of `key` in `section`, or `default_value` when the section or the key is
  // missing. A value enclosed in a pair of matching quotes (' or ") is given without them;
  // a value longer than kValueBufferSize - 1 characters is cut to that length.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view default_value) const;

  // Sets `key` in `section` to `value`: in place where the key exists, else as a new line
  // after the last line of the section, else in a new section at the end of the file.
  // Line breaks in `value` cannot be held by the file and are written as "?".
  void WriteString(std::string_view section, std::string_view key, std::string_view value);

  // The file's Windows-1252 contents, with the writes applied.
  std::string Bytes() const;

 private:
  struct Line {
    std::string text;  // without its line break
    std::string end;   // "\n", "\r\n", or empty for a last line without one
  };

  // The index of the first line "[section]", or lines_.size().
  std::size_t FindSection(std::string_view folded_section) const;
  // The index of the first line of `key` in the section opened at line `section`, or
  // lines_.size().
  std::size_t FindKey(std::size_t section, std::string_view folded_key) const;
  // The line break for new lines: the file's own, or CR LF in a file that has none.
  std::string LineEnd() const;
  void Insert(std::size_t index, std::string text);

  std::vector<Line> lines_;
};

}  // namespace kolvane
