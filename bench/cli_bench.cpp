// kolvane-convert on a stream of a million amounts, timed from outside the real program, and
// the conversion of one line on its own. Lines per second are the "items_per_second" column.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>

#include "core/text_conversion.h"

namespace kolvane {
namespace {

constexpr int kLines = 1'000'000;

// A million amounts of up to nine integer digits and two decimals, in the machine form or
// grouped in the French form, in a temporary file.
std::string AmountFile(bool french) {
  std::string path =
      "/tmp/kolvane_cli_bench_" + std::to_string(getpid()) + (french ? "_fr.txt" : "_plain.txt");
  std::FILE* file = std::fopen(path.c_str(), "w");
  std::mt19937_64 random(42);
  for (int i = 0; i < kLines; ++i) {
    const unsigned long long cents = random() % 100'000'000'000ULL;
    std::string integer = std::to_string(cents / 100);
    if (french) {
      for (int at = static_cast<int>(integer.size()) - 3; at > 0; at -= 3) {
        integer.insert(at, "\u202F");
      }
    }
    std::fprintf(file, "%s%c%02llu\n", integer.c_str(), french ? ',' : '.', cents % 100);
  }
  std::fclose(file);
  return path;
}

// Runs the program on `input`, its results thrown away; false when it fails.
bool RunProgram(const std::string& input, const char* locale, const char* const* args) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int in = open(input.c_str(), O_RDONLY);
    const int out = open("/dev/null", O_WRONLY);
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    const std::string lc_all = std::string("LC_ALL=") + locale;
    char* const env[] = {const_cast<char*>(lc_all.c_str()), nullptr};
    execve(KOLVANE_CONVERT_PATH, const_cast<char* const*>(args), env);
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_ProgramStream(benchmark::State& state, bool french) {
  const std::string input = AmountFile(french);
  const char* plain_args[] = {KOLVANE_CONVERT_PATH, "--plain", "-", "EUR", "FRF", nullptr};
  const char* french_args[] = {KOLVANE_CONVERT_PATH, "-", "EUR", "FRF", nullptr};
  for (auto _ : state) {
    if (!RunProgram(input, "fr_FR.UTF-8", french ? french_args : plain_args)) {
      state.SkipWithError("kolvane-convert failed");
      break;
    }
  }
  std::remove(input.c_str());
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK_CAPTURE(BM_ProgramStream, plain, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_ProgramStream, fr_FR_grouped, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

void BM_ConvertLine(benchmark::State& state) {
  const TextConversion conversion(*FindCurrency("DEM"), *FindCurrency("FRF"), Rounding::kTwo,
                                  std::nullopt, Separators{U',', U'\u202F'});
  bool odd = false;
  for (auto _ : state) {
    benchmark::DoNotOptimize(conversion.Apply(odd ? "1\u202F234\u202F567,89" : "42,5"));
    odd = !odd;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConvertLine);

}  // namespace
}  // namespace kolvane
