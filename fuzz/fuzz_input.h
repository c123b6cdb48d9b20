// Splitting a fuzzer's bytes into the few choices and texts a target needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/number_text.h"

namespace kolvane::fuzz {

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size)
      : rest_(reinterpret_cast<const char*>(data), size) {}

  // A byte taken from the front (0 once the input is used up).
  std::uint8_t Byte() {
    if (rest_.empty()) return 0;
    const auto byte = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return byte;
  }
  // The text up to the next NUL byte, which is dropped.
  std::string_view Text() {
    const std::size_t end = rest_.find('\0');
    std::string_view text = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    return text;
  }
  std::string_view Rest() const { return rest_; }
  bool Empty() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

// The separators of the locales users have, and a few odd ones.
inline Separators SeparatorsOf(std::uint8_t choice) {
  static constexpr Separators kChoices[] = {
      {U'.', U','},      {U',', U'\u202F'}, {U',', U'.'},           {U'.', U'\0'},     {U',', U' '},
      {U',', U'\u00A0'}, {U'.', U'\''},     {U'\u066B', U'\u066C'}, {U',', U'\u2019'},
  };
  return kChoices[choice % (sizeof kChoices / sizeof kChoices[0])];
}

}  // namespace kolvane::fuzz
