// The calculator edit's texts on any text: a set text reads as a value or fails with
// EConvertError, and the text the edit writes for a value reads back as that value to the cent.
#include <cmath>
#include <cstdlib>

#include "form/calc_value_text.h"
#include "fuzz/fuzz_input.h"

using namespace kolvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  const Separators seps = fuzz::SeparatorsOf(input.Byte());
  const bool grouped = input.Byte() & 1;
  const std::string_view text = input.Rest();

  const std::string mapped = CalcEditMappedText(text, seps);
  IsCalcEditEntry(mapped, seps);
  Extended value;
  try {
    value = CalcEditValue(text, seps);
  } catch (const EConvertError&) {
    return 0;
  }
  if (!std::isfinite(value)) std::abort();
  const std::string written = CalcValueText(value, seps, grouped);
  const Extended again = CalcEditValue(written, seps);
  if (std::fabs(value) < 1e15L && std::fabs(again - value) > 0.0051L) std::abort();
  return 0;
}
