// Windows-1252 on any bytes: every byte sequence decodes and encodes back unchanged, and any
// text encodes into bytes that decode into well-formed UTF-8.
#include <cstdlib>
#include <string>

#include "core/utf8.h"
#include "settings/windows1252.h"

using namespace kolvane;

namespace {

bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0, length; at < text.size(); at += length) {
    length = Utf8SequenceLength(text.substr(at));
    if (length == 0) return false;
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
