// kolvane-convert --column on a CSV file of a million 6-field records, timed from outside the
// real program, and its peak memory at a million and at ten million records. Records per
// second are the "items_per_second" column (wall clock) and "records_per_cpu_s" (the
// program's CPU time), the peak resident memory "peak_rss_MB".
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace kolvane {
namespace {

constexpr long long kRecords = 1'000'000;

// A ledger of `kRecords` records: number, date (of every year from 1901 to 2025), a description
// (quoted, with the delimiter inside, one record in four), the amount, its currency, a note; in the
// machine form with "," or in the French form with ";" and grouped amounts.
std::string LedgerFile(bool french) {
  const std::string path =
      "/tmp/kolvane_table_bench_" + std::to_string(getpid()) + (french ? "_fr.csv" : "_plain.csv");
  std::FILE* file = std::fopen(path.c_str(), "w");
  const char d = french ? ';' : ',';
  std::mt19937_64 random(42);
  for (long long i = 0; i < kRecords; ++i) {
    const unsigned long long cents = random() % 1'000'000'000ULL;
    std::string integer = std::to_string(cents / 100);
    if (french) {
      for (int at = static_cast<int>(integer.size()) - 3; at > 0; at -= 3) integer.insert(at, " ");
    }
    const char* description =
        i % 4 == 0 ? (french ? "\"loyer; charges\"" : "\"rent, charges\"") : "fournitures";
    std::fprintf(file, "%lld%c%lld-%02lld-%02lld%c%s%c%s%c%02llu%cFRF%cok\n", i + 1, d,
                 1901 + i % 125, i % 12 + 1, i % 28 + 1, d, description, d, integer.c_str(),
                 french ? ',' : '.', cents % 100, d, d);
  }
  std::fclose(file);
  return path;
}

struct Run {
  bool ok = false;
  double peak_rss_mb = 0;
  double cpu_seconds = 0;  // the program's own, user and system: what the load of the machine
                           // changes least
};

// Runs the program with `args`, its standard input from `input` read `repeat` times over
// (through a pipe when more than once), its output thrown away.
Run RunProgram(const std::string& input, int repeat, const std::vector<const char*>& args) {
  int pipe_ends[2] = {-1, -1};
  pid_t feeder = -1;
  if (repeat > 1) {
    if (pipe(pipe_ends) != 0) return {};
    feeder = fork();
    if (feeder == 0) {
      close(pipe_ends[0]);
      std::vector<char> block(1 << 20);
      for (int r = 0; r < repeat; ++r) {
        const int in = open(input.c_str(), O_RDONLY);
        for (ssize_t n; (n = read(in, block.data(), block.size())) > 0;) {
          for (ssize_t done = 0, w; done < n; done += w) {
            if ((w = write(pipe_ends[1], block.data() + done, n - done)) <= 0) _exit(1);
          }
        }
        close(in);
      }
      _exit(0);
    }
    close(pipe_ends[1]);
  }
  const pid_t pid = fork();
  if (pid == 0) {
    const int in = repeat > 1 ? pipe_ends[0] : open(input.c_str(), O_RDONLY);
    const int out = open("/dev/null", O_WRONLY);
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);  // the warning about the rough years of the price series
    char lc_all[] = "LC_ALL=fr_FR.UTF-8";
    char* const env[] = {lc_all, nullptr};
    std::vector<const char*> argv = {KOLVANE_CONVERT_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    argv.push_back(nullptr);
    execve(KOLVANE_CONVERT_PATH, const_cast<char* const*>(argv.data()), env);
    _exit(127);
  }
  if (repeat > 1) close(pipe_ends[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (feeder > 0) waitpid(feeder, nullptr, 0);
  auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return {WIFEXITED(status) && WEXITSTATUS(status) == 0, usage.ru_maxrss / 1024.0,
          seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

const std::vector<const char*> kPlainArgs = {"--plain", "--column", "4", "FRF", "-"};
const std::vector<const char*> kFrenchArgs = {"--delimiter", ";", "--column", "4", "FRF", "-"};
// Purchasing power: each record's year read from its date (field 2), its amount turned into
// euros of the series' last year.
const std::vector<const char*> kYearArgs = {"--plain", "--column", "4", "--year-column", "2", "-"};

enum class Ledger { kPlain, kFrench, kYears };

void BM_TableColumn(benchmark::State& state, Ledger ledger) {
  const bool french = ledger == Ledger::kFrench;
  const std::string input = LedgerFile(french);
  const int repeat = static_cast<int>(state.range(0));
  double peak = 0, cpu = 0;
  for (auto _ : state) {
    const Run run = RunProgram(input, repeat,
                               ledger == Ledger::kYears ? kYearArgs
                               : french                 ? kFrenchArgs
                                                        : kPlainArgs);
    if (!run.ok) {
      state.SkipWithError("kolvane-convert failed");
      break;
    }
    peak = std::max(peak, run.peak_rss_mb);
    cpu += run.cpu_seconds;
  }
  std::remove(input.c_str());
  state.SetItemsProcessed(state.iterations() * kRecords * repeat);
  state.counters["peak_rss_MB"] = peak;
  if (cpu > 0) state.counters["records_per_cpu_s"] = state.iterations() * kRecords * repeat / cpu;
}
// 1: a million records from a file; 10: ten million through a pipe, for the memory.
BENCHMARK_CAPTURE(BM_TableColumn, plain_comma, Ledger::kPlain)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_TableColumn, fr_FR_semicolon, Ledger::kFrench)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_TableColumn, plain_year_column, Ledger::kYears)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
}  // namespace kolvane
