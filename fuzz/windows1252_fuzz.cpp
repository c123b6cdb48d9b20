// Windows-1252 on any bytes: every byte sequence decodes and encodes back unchanged, and any
// text encodes into bytes that decode into well-formed UTF-8.
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_input.h"
#include "settings/windows1252.h"

using namespace kolvane;

namespace {

bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC2 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF5 ? 4
                                             : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string decoded = Windows1252ToUtf8(bytes);
  if (!IsUtf8(decoded) || Utf8ToWindows1252(decoded) != bytes) std::abort();

  const std::string encoded = Utf8ToWindows1252(bytes);
  if (encoded.size() > bytes.size()) std::abort();
  if (!IsUtf8(Windows1252ToUtf8(encoded))) std::abort();
  return 0;
}
