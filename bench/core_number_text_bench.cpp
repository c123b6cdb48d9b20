/*
 * Times ParseNumber on one padded text, and FormatNumber of 1234567.891 under each of four
 * patterns, both with the French separators.
 */
#include <benchmark/benchmark.h>

#include "core/number_text.h"

namespace {

const kolvane::Separators kFrench{U',', U'\u202F'};

void BM_ParseNumber(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(kolvane::ParseNumber(" 1234567,891 ", kFrench));
  }
}
BENCHMARK(BM_ParseNumber);

const char* const kPatterns[] = {"###,##0.00", "###,##0.0000", "0.0000", "0.00"};

void BM_FormatNumber(benchmark::State& state) {
  const char* pattern = kPatterns[state.range(0)];
  state.SetLabel(pattern);
  for (auto _ : state) {
    benchmark::DoNotOptimize(kolvane::FormatNumber(pattern, 1234567.891L, kFrench));
  }
}
// One run for each index 0 to 3 of kPatterns, each labelled with its pattern.
BENCHMARK(BM_FormatNumber)->DenseRange(0, 3);

}  // namespace
