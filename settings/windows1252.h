// Conversion between the UTF-8 texts of the program and the Windows-1252 bytes of the
// settings file, so that files written by the Windows version read and write unchanged.
#pragma once

#include <string>
#include <string_view>

namespace kolvane {

// Every byte gives one character. The five bytes Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) give the C1 controls of the same number, as Windows reads them, so that
// they are written back unchanged.
std::string Windows1252ToUtf8(std::string_view bytes);

// A character that Windows-1252 cannot hold, and each byte of malformed UTF-8, is written
// as "?".
std::string Utf8ToWindows1252(std::string_view text);

}  // namespace kolvane
