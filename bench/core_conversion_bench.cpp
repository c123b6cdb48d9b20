// One keystroke's work: the amount text changes, is converted and the result text is set.
#include <benchmark/benchmark.h>

#include "core/conversion.h"
#include "core/text_holder.h"

namespace kolvane {
namespace {

void BM_KeystrokeToResult(benchmark::State& state) {
  const Separators seps{U',', U'\u202F'};
  ConversionState conversion;
  TextHolder edit1("0"), edit2("0"), name("Franc"), info("1€=6.55957 FrF");
  CheckHolder rounded(true);
  TopHolder label1(125), name_top(180);
  CurrencyConverter converter({edit1, edit2, name, info, rounded, label1, name_top}, conversion,
                              seps);
  edit1.on_change = [&] { converter.Edit1Change(); };
  converter.ImageClick(1);
  bool odd = false;
  for (auto _ : state) {
    edit1.SetText(odd ? "1234,5" : "1234,56");
    odd = !odd;
    benchmark::DoNotOptimize(edit2.Text());
  }
}
BENCHMARK(BM_KeystrokeToResult);

void BM_KeystrokeToEuro(benchmark::State& state) {
  const Separators seps{U',', U'\u202F'};
  ConversionState conversion;
  conversion.Euro = false;
  TextHolder edit1("0"), edit2("0"), name("Franc"), info("1€=6.55957 FrF");
  CheckHolder rounded(false);
  TopHolder label1(180), name_top(125);
  CurrencyConverter converter({edit1, edit2, name, info, rounded, label1, name_top}, conversion,
                              seps);
  edit1.on_change = [&] { converter.Edit1Change(); };
  converter.ImageClick(5);
  bool odd = false;
  for (auto _ : state) {
    edit1.SetText(odd ? "987654321,1" : "987654321,12");
    odd = !odd;
    benchmark::DoNotOptimize(edit2.Text());
  }
}
BENCHMARK(BM_KeystrokeToEuro);

}  // namespace
}  // namespace kolvane
