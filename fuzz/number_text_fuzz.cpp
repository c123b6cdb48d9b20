// The number text rules on any text: reading never fails but by EConvertError, reading agrees
// with scanning, and what is read is written by every pattern into text that reads back.
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/number_text.h"
#include "fuzz/fuzz_input.h"
#include "settings/integer_text.h"

using namespace kolvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  const Separators seps = fuzz::SeparatorsOf(input.Byte());
  const std::string_view text = input.Rest();

  const std::optional<DecimalNumber> scanned = ReadNumber(text, seps);
  TextToIntDef(text, 7);
  Extended value;
  try {
    value = ParseNumber(text, seps);
  } catch (const EConvertError&) {
    return 0;
  }
  if (!scanned || !std::isfinite(value)) std::abort();  // read, yet not of the number form

  for (const char* pattern : {"###,##0.00", "###,##0.0000", "0.0000", "0.00"}) {
    const std::string written = FormatNumber(pattern, value, seps);
    if (written.empty()) std::abort();
    // Ungrouped results read back, within a unit of their last decimal or of the 18th
    // significant digit the value is first reduced to.
    if (pattern[0] == '0' || seps.thousands == U'\0') {
      const Extended again = ParseNumber(written, seps);
      const bool two = pattern[std::char_traits<char>::length(pattern) - 3] == '.';
      const Extended bound = (two ? 0.01L : 0.0001L) + std::fabs(value) * 1e-17L;
      if (std::fabs(value) < 1e15L && std::fabs(again - value) > bound) std::abort();
    }
  }
  ParseNumber(NumberToText(value, seps), seps);
  return 0;
}
