// One keystroke in « Pouvoir d'achat »: the amount or a year changes and the whole answer is
// made again (the worth, the sentence, the spoken sentence and the result), as the window
// does on every change of a field.
#include <benchmark/benchmark.h>

#include "core/price_series.h"
#include "form/purchasing_power_form.h"

namespace kolvane {
namespace {

const Separators kFrench{U',', U'\u202F'};

// Alternates between two texts of one field so that every iteration really changes it.
void RunKeystrokes(benchmark::State& state, const char* country, const char* first,
                   const char* second, bool year_typed) {
  const PriceSeries& series = *SeriesOfCountry(country);
  bool odd = false;
  for (auto _ : state) {
    const char* text = odd ? first : second;
    odd = !odd;
    const PowerFormFields fields = year_typed ? PowerFormFields{"12500", text, "2025"}
                                              : PowerFormFields{text, "1975", "2025"};
    benchmark::DoNotOptimize(AnswerPurchasingPower(series, fields, kFrench));
  }
}

void BM_PowerKeystrokeInTheAmount(benchmark::State& state) {
  RunKeystrokes(state, "FR", "12500", "1250", false);
}
BENCHMARK(BM_PowerKeystrokeInTheAmount);

void BM_PowerKeystrokeInTheYear(benchmark::State& state) {
  RunKeystrokes(state, "FR", "1975", "1976", true);
}
BENCHMARK(BM_PowerKeystrokeInTheYear);

// Germany's worth across the link of its two tables.
void BM_PowerKeystrokeAcrossTheLink(benchmark::State& state) {
  RunKeystrokes(state, "DE", "1975", "1976", true);
}
BENCHMARK(BM_PowerKeystrokeAcrossTheLink);

// A year still being typed: a hint, no worth.
void BM_PowerKeystrokeInAShortYear(benchmark::State& state) {
  RunKeystrokes(state, "FR", "19", "197", true);
}
BENCHMARK(BM_PowerKeystrokeInAShortYear);

}  // namespace
}  // namespace kolvane
