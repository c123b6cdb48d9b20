// One keystroke's work: the amount text changes, is converted and the result text is set.
#include <benchmark/benchmark.h>

#include "form/conversion.h"
#include "tests/form/text_holder.h"

namespace kolvane {
namespace {

// Alternates between two amounts so that every iteration really changes the text.
void RunKeystrokes(benchmark::State& state, bool euro, int flag, bool rounded, const char* first,
                   const char* second) {
  const Separators seps{U',', U'\u202F'};
  ConversionState conversion;
  conversion.Euro = euro;
  TextHolder edit1("0"), edit2("0"), name, info;
  CheckHolder rounding(rounded);
  TopHolder label1, name_top;
  CurrencyConverter converter({edit1, edit2, name, info, rounding, label1, name_top}, conversion,
                              seps);
  edit1.on_change = [&] { converter.Edit1Change(); };
  converter.ImageClick(flag);
  bool odd = false;
  for (auto _ : state) {
    edit1.SetText(odd ? first : second);
    odd = !odd;
    benchmark::DoNotOptimize(edit2.Text());
  }
}

void BM_KeystrokeToCurrency(benchmark::State& state) {
  RunKeystrokes(state, true, 1, true, "1234,5", "1234,56");
}
BENCHMARK(BM_KeystrokeToCurrency);

void BM_KeystrokeToEuro(benchmark::State& state) {
  RunKeystrokes(state, false, 5, false, "987654321,1", "987654321,12");
}
BENCHMARK(BM_KeystrokeToEuro);

}  // namespace
}  // namespace kolvane
