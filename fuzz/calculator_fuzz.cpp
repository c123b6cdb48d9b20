// The calculator on any sequence of keys and typed characters: it never fails, and what it
// shows and gives stays in range.
#include <cmath>
#include <cstdlib>

#include "core/calculator.h"
#include "fuzz/fuzz_input.h"

using namespace kolvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  const Separators seps = fuzz::SeparatorsOf(input.Byte());
  Calculator calc(seps);
  // A starting value from the bytes, as the edit hands over its value.
  Extended start = static_cast<std::int8_t>(input.Byte());
  start *= std::pow(10.0L, static_cast<int>(input.Byte() % 40) - 20);
  calc.Start(start);

  while (!input.Empty()) {
    const std::uint8_t byte = input.Byte();
    if (byte < 0x80) {
      // A typed character, through the keyboard's mapping.
      if (std::optional<CalcKey> key = CalcKeyOfChar(byte, seps)) calc.Press(*key);
    } else if (byte == 0xFF) {
      if (std::optional<Extended> accepted = calc.Accept()) {
        if (!std::isfinite(*accepted)) std::abort();
        calc.Start(*accepted);
      }
    } else {
      calc.Press(static_cast<CalcKey>(byte % (static_cast<int>(CalcKey::kBackspace) + 1)));
    }
    if (calc.Display().empty()) std::abort();
    if (!calc.Failed() && !std::isfinite(calc.Value())) std::abort();
  }
  return 0;
}
