// kolvane-convert on a stream of a million amounts, timed from outside the real program, and
// the conversion of one line on its own. Lines per second are the "items_per_second" column.
// BM_FloorRatio sets the program beside its floor: the least a streaming converter must do
// (read "1234.56" lines, multiply exactly in integers, round, write, with large buffers),
// both timed in CPU seconds in the same run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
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

// Runs the program on `input`, its results thrown away: its CPU seconds (user and system),
// or -1 when it fails.
double RunProgram(const std::string& input, const char* locale, const char* const* args) {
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
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_ProgramStream(benchmark::State& state, bool french) {
  const std::string input = AmountFile(french);
  const char* plain_args[] = {KOLVANE_CONVERT_PATH, "--plain", "-", "EUR", "FRF", nullptr};
  const char* french_args[] = {KOLVANE_CONVERT_PATH, "-", "EUR", "FRF", nullptr};
  for (auto _ : state) {
    if (RunProgram(input, "fr_FR.UTF-8", french ? french_args : plain_args) < 0) {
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

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

// The floor: the plain file's euros in francs at 6.55957, rounded half up to the cent, from
// and to 1 MB buffers, written to /dev/null. Returns the lines converted.
long long FloorConvert(const std::string& input) {
  std::FILE* in = std::fopen(input.c_str(), "rb");
  std::FILE* out = std::fopen("/dev/null", "wb");
  std::string block(1 << 20, '\0'), written;
  written.reserve((1 << 20) + 64);
  std::string carry;
  long long lines = 0;
  const auto convert_line = [&](const char* p, const char* end) {
    std::uint64_t cents = 0;
    for (; p < end; ++p) {
      if (*p != '.') cents = cents * 10 + static_cast<unsigned>(*p - '0');
    }
    // cents * 6.55957 = cents * 655957 / 10^5, rounded half up.
    const std::uint64_t result = (cents * 655957 + 50000) / 100000;
    char text[32];
    char* q = text + sizeof text;
    *--q = '\n';
    *--q = static_cast<char>('0' + result % 10);
    *--q = static_cast<char>('0' + result / 10 % 10);
    *--q = '.';
    std::uint64_t whole = result / 100;
    do {
      *--q = static_cast<char>('0' + whole % 10);
      whole /= 10;
    } while (whole != 0);
    written.append(q, text + sizeof text);
    ++lines;
  };
  for (std::size_t n; (n = std::fread(block.data(), 1, block.size(), in)) > 0;) {
    const char* p = block.data();
    const char* end = p + n;
    if (!carry.empty()) {
      const char* nl = static_cast<const char*>(std::memchr(p, '\n', n));
      if (!nl) {
        carry.append(p, end);
        continue;
      }
      carry.append(p, nl);
      convert_line(carry.data(), carry.data() + carry.size());
      carry.clear();
      p = nl + 1;
    }
    for (const char* nl; (nl = static_cast<const char*>(std::memchr(p, '\n', end - p)));
         p = nl + 1) {
      convert_line(p, nl);
    }
    carry.assign(p, end);
    if (written.size() >= (1 << 20)) {
      std::fwrite(written.data(), 1, written.size(), out);
      written.clear();
    }
  }
  std::fwrite(written.data(), 1, written.size(), out);
  std::fclose(in);
  std::fclose(out);
  return lines;
}

void BM_FloorRatio(benchmark::State& state) {
  const std::string plain = AmountFile(false);
  const std::string french = AmountFile(true);
  const char* plain_args[] = {KOLVANE_CONVERT_PATH, "--plain", "-", "EUR", "FRF", nullptr};
  const char* french_args[] = {KOLVANE_CONVERT_PATH, "-", "EUR", "FRF", nullptr};
  double floor_s = 0, plain_s = 0, french_s = 0;
  for (auto _ : state) {
    const double start = ThreadCpuSeconds();
    benchmark::DoNotOptimize(FloorConvert(plain));
    floor_s += ThreadCpuSeconds() - start;
    const double p = RunProgram(plain, "fr_FR.UTF-8", plain_args);
    const double f = RunProgram(french, "fr_FR.UTF-8", french_args);
    if (p < 0 || f < 0) {
      state.SkipWithError("kolvane-convert failed");
      break;
    }
    plain_s += p;
    french_s += f;
  }
  std::remove(plain.c_str());
  std::remove(french.c_str());
  const double lines = static_cast<double>(state.iterations()) * kLines;
  state.counters["floor_lines_per_cpu_s"] = lines / floor_s;
  state.counters["plain_lines_per_cpu_s"] = lines / plain_s;
  state.counters["fr_lines_per_cpu_s"] = lines / french_s;
  state.counters["plain_to_floor"] = floor_s / plain_s;
  state.counters["fr_to_floor"] = floor_s / french_s;
}
BENCHMARK(BM_FloorRatio)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_ConvertLine(benchmark::State& state) {
  const TextConversion conversion(*FindCurrency("DEM"), *FindCurrency("FRF"), Rounding::kTwo,
                                  std::nullopt, Separators{U',', U'\u202F'});
  bool odd = false;
  std::string out;
  for (auto _ : state) {
    out.clear();
    benchmark::DoNotOptimize(conversion.Convert(odd ? "1\u202F234\u202F567,89" : "42,5", out));
    benchmark::DoNotOptimize(out);
    odd = !odd;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConvertLine);

}  // namespace
}  // namespace kolvane
