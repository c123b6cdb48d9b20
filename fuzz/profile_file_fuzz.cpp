// The private-profile file on any bytes: an unchanged file gives its bytes back, a written key
// reads back, and a write changes one line or adds lines in one place, keeping every other
// line byte for byte.
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "settings/profile_file.h"

using namespace kolvane;

namespace {

// A name or value from the fuzzer's bytes, of characters every rule of the file leaves alone.
std::string Plain(std::string_view bytes, std::size_t most) {
  static constexpr char kAlphabet[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string text = "k";
  for (std::size_t i = 0; i < bytes.size() && i < most; ++i) {
    text += kAlphabet[static_cast<unsigned char>(bytes[i]) % (sizeof kAlphabet - 1)];
  }
  return text;
}

std::vector<std::string_view> Pieces(std::string_view bytes) {
  std::vector<std::string_view> pieces;
  for (std::size_t at = 0;;) {
    const std::size_t end = bytes.find('\n', at);
    std::string_view piece = bytes.substr(at, end == std::string_view::npos ? end : end - at);
    pieces.push_back(piece);
    if (end == std::string_view::npos) return pieces;
    at = end + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  const std::string section = Plain(input.Text(), 8);
  const std::string key = Plain(input.Text(), 8);
  const std::string value = Plain(input.Text(), 40);
  const std::string_view bytes = input.Rest();

  ProfileFile file(bytes);
  if (file.Bytes() != bytes) std::abort();
  file.ReadString(section, key, "");

  file.WriteString(section, key, value);
  if (file.ReadString(section, key, "-") != value) std::abort();
  const std::string written = file.Bytes();
  if (ProfileFile(written).ReadString(section, key, "-") != value) std::abort();

  // Outside one place, the lines are the old ones: at most one old line replaced, and at most
  // two (a section and its key) added there. A last line without a break may gain one
  // (LF or CR LF, split here on LF).
  const std::vector<std::string_view> before = Pieces(bytes), after = Pieces(written);
  const auto same = [&](std::size_t i, std::size_t j) {
    return before[i] == after[j] ||
           (i + 1 == before.size() && after[j].size() == before[i].size() + 1 &&
            after[j].starts_with(before[i]) && after[j].back() == '\r');
  };
  std::size_t prefix = 0;
  while (prefix < before.size() && prefix < after.size() && same(prefix, prefix)) ++prefix;
  std::size_t suffix = 0;
  while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
         same(before.size() - 1 - suffix, after.size() - 1 - suffix)) {
    ++suffix;
  }
  if (before.size() - prefix - suffix > 1 || after.size() - prefix - suffix > 3) std::abort();
  return 0;
}
