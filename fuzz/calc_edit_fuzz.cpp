// The calculator edit's texts on any text: a set text reads as a value or fails with
// EConvertError, and the text the edit writes for a value reads back as that value to the cent.
// The edit writes a value as FormatNumber does: reduced to 18 significant digits, then cut at
// the cent. Past 10^14 the 18 digits keep only three decimals, so the text may stand half a
// cent and half a unit of the 18th digit away from the value ("401000139312046,6445007" is
// written "401000139312046,65"); values of 10^18 and more are written in general format.
#include <cmath>
#include <cstdlib>

#include "core/decimal.h"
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
  const DecimalNumber reduced = DecimalOf(value);
  if (reduced.IntegerDigits() > 18) return 0;  // general format
  // Half a unit of the 18th digit, half a cent, and the extended's rounding of the text read.
  const Extended bound =
      std::pow(10.0L, reduced.IntegerDigits() - 18) / 2 + 0.005L + std::fabs(value) * 0x1p-63L;
  if (std::fabs(again - value) > bound) std::abort();
  return 0;
}
