// kolvane-convert --column on a CSV file of a million 6-field records, timed from outside the
// real program, and its peak memory at a million and at ten million records. Records per
// second are the "items_per_second" column (wall clock) and "records_per_cpu_s" (the
// program's CPU time), the peak resident memory "peak_rss_MB".
//
// BM_Ratios sets side by side, in one run, on 4 million records and lines: the worth lines
// against the plain lines, the worth table against the plain table, and the plain table
// (appended and in place) against its floor (bench/table_floor.h), each the best CPU time of
// several interleaved runs. The floor runs as a program too (this one, with --floor), and
// its output must be byte-identical to kolvane-convert's: the run fails if it is not.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "bench/table_floor.h"

namespace kolvane {
namespace {

constexpr long long kRecords = 1'000'000;
constexpr long long kRatioRecords = 4'000'000;
constexpr const char* kFloorFlag = "--floor";
bool g_floor_differs = false;  // the floor's output was not the program's: the run fails

// A ledger of `records` records: number, date (of every year from 1901 to 2025), a description
// (quoted, with the delimiter inside, one record in four), the amount, its currency, a note; in the
// machine form with "," or in the French form with ";" and grouped amounts. With `amounts`, the
// same amounts one a line, in the machine form, are written there too.
std::string LedgerFile(bool french, long long records = kRecords,
                       const std::string* amounts = nullptr) {
  const std::string path =
      "/tmp/kolvane_table_bench_" + std::to_string(getpid()) + (french ? "_fr.csv" : "_plain.csv");
  std::FILE* file = std::fopen(path.c_str(), "w");
  std::FILE* lines = amounts ? std::fopen(amounts->c_str(), "w") : nullptr;
  const char d = french ? ';' : ',';
  std::mt19937_64 random(42);
  for (long long i = 0; i < records; ++i) {
    const unsigned long long cents = random() % 1'000'000'000ULL;
    std::string integer = std::to_string(cents / 100);
    if (lines) std::fprintf(lines, "%s.%02llu\n", integer.c_str(), cents % 100);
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
  if (lines) std::fclose(lines);
  return path;
}

struct Run {
  bool ok = false;
  double peak_rss_mb = 0;
  double cpu_seconds = 0;  // the program's own, user and system: what the load of the machine
                           // changes least
};

struct Launch {
  const char* program = KOLVANE_CONVERT_PATH;
  std::vector<const char*> args;
  const char* locale = "fr_FR.UTF-8";
  const char* output = "/dev/null";
};

// Runs `launch` with its standard input from `input` read `repeat` times over (through a
// pipe when more than once), its output to `launch.output`.
Run RunProgram(const std::string& input, int repeat, const Launch& launch) {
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
    const int out = open(launch.output, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int null = open("/dev/null", O_WRONLY);
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);  // the warning about the rough years of the price series
    const std::string lc_all = std::string("LC_ALL=") + launch.locale;
    char* const env[] = {const_cast<char*>(lc_all.c_str()), nullptr};
    std::vector<const char*> argv = {launch.program};
    argv.insert(argv.end(), launch.args.begin(), launch.args.end());
    argv.push_back(nullptr);
    execve(launch.program, const_cast<char* const*>(argv.data()), env);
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

Run RunProgram(const std::string& input, int repeat, const std::vector<const char*>& args) {
  return RunProgram(input, repeat, Launch{.args = args});
}

const std::vector<const char*> kPlainArgs = {"--plain", "--column", "4", "FRF", "-"};
const std::vector<const char*> kFrenchArgs = {"--delimiter", ";", "--column", "4", "FRF", "-"};
// Purchasing power: each record's year read from its date (field 2), its amount turned into
// euros of the series' last year, in a field of its own.
const std::vector<const char*> kYearArgs = {"--plain", "--column", "4", "--year-column",
                                            "2",       "--append", "-"};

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

// The floor's own launch: this program with --floor, field 4, appended or in place.
Launch FloorLaunch(bool append, const char* output = "/dev/null") {
  return Launch{.program = "/proc/self/exe",
                .args = {kFloorFlag, "4", append ? "append" : "replace"},
                .output = output};
}

// The first byte at which two files differ, or -1 when they are the same.
long long FirstDifference(const std::string& a, const std::string& b) {
  std::FILE* fa = std::fopen(a.c_str(), "rb");
  std::FILE* fb = std::fopen(b.c_str(), "rb");
  long long at = fa && fb ? -1 : 0;
  std::vector<char> ba(1 << 20), bb(1 << 20);
  for (long long offset = 0; at < 0;) {
    const std::size_t na = std::fread(ba.data(), 1, ba.size(), fa);
    const std::size_t nb = std::fread(bb.data(), 1, bb.size(), fb);
    const std::size_t n = std::min(na, nb);
    const auto mismatch = std::mismatch(ba.begin(), ba.begin() + n, bb.begin());
    if (mismatch.first != ba.begin() + n)
      at = offset + (mismatch.first - ba.begin());
    else if (na != nb)
      at = offset + n;
    else if (n == 0)
      break;
    offset += n;
  }
  if (fa) std::fclose(fa);
  if (fb) std::fclose(fb);
  return at;
}

// The program's table beside the floor's, byte for byte; false, told loudly, if they differ.
bool SameAsFloor(benchmark::State& state, const std::string& input, const Launch& program,
                 bool append) {
  const std::string base = "/tmp/kolvane_table_bench_" + std::to_string(getpid());
  const std::string ours = base + "_program.out", floor = base + "_floor.out";
  Launch to_file = program;
  to_file.output = ours.c_str();
  const bool ran = RunProgram(input, 1, to_file).ok &&
                   RunProgram(input, 1, FloorLaunch(append, floor.c_str())).ok;
  const long long at = ran ? FirstDifference(ours, floor) : 0;
  std::remove(ours.c_str());
  std::remove(floor.c_str());
  if (at < 0) return true;
  const std::string problem =
      ran ? "the floor's output differs from kolvane-convert's at byte " + std::to_string(at) +
                (append ? " (appended)" : " (in place)")
          : std::string("kolvane-convert or the floor failed on the ledger");
  std::fprintf(stderr, "\n*** BM_Ratios: %s ***\n\n", problem.c_str());
  state.SkipWithError(problem.c_str());
  g_floor_differs = true;
  return false;
}

// Each measure's best CPU time over the rounds, its runs interleaved with the others'.
void BM_Ratios(benchmark::State& state) {
  const std::string lines = "/tmp/kolvane_table_bench_" + std::to_string(getpid()) + "_amounts.txt";
  const std::string table = LedgerFile(false, kRatioRecords, &lines);
  struct Measure {
    const char* name;
    const std::string& input;
    Launch launch;
    double best = 1e300, worst = 0;
  };
  // The plain table: the form in a locale whose numbers are the machine's, and the
  // machine form in place.
  Measure measures[] = {
      {"plain_lines", lines, {.args = {"--plain", "-", "FRF"}}},
      {"worth_lines", lines, {.args = {"--plain", "--year", "1975", "-", "FRF"}}},
      {"plain_table",
       table,
       {.args = {"--column", "4", "--append", "FRF", "-"}, .locale = "en_US.UTF-8"}},
      {"worth_table",
       table,
       {.args = {"--column", "4", "--year-column", "2", "--append", "-"}, .locale = "en_US.UTF-8"}},
      {"in_place_table", table, {.args = {"--plain", "--column", "4", "FRF", "-"}}},
      {"floor_table", table, FloorLaunch(true)},
      {"floor_in_place", table, FloorLaunch(false)},
  };
  enum { kPlainLines, kWorthLines, kPlainTable, kWorthTable, kInPlace, kFloor, kFloorInPlace };
  bool ok = SameAsFloor(state, table, measures[kPlainTable].launch, true) &&
            SameAsFloor(state, table, measures[kInPlace].launch, false);
  for (auto _ : state) {
    for (int round = 0; ok && round < state.range(0); ++round) {
      for (Measure& m : measures) {
        const Run run = RunProgram(m.input, 1, m.launch);
        if (!run.ok) {
          state.SkipWithError((std::string(m.name) + " failed").c_str());
          ok = false;
          break;
        }
        m.best = std::min(m.best, run.cpu_seconds);
        m.worst = std::max(m.worst, run.cpu_seconds);
      }
    }
  }
  std::remove(table.c_str());
  std::remove(lines.c_str());
  if (!ok) return;
  for (const Measure& m : measures) {
    state.counters[std::string(m.name) + "_s"] = m.best;
    state.counters[std::string(m.name) + "_worst_s"] = m.worst;
  }
  const auto best = [&](int i) { return measures[i].best; };
  state.counters["worth_lines_to_plain"] = best(kWorthLines) / best(kPlainLines);
  state.counters["worth_table_to_plain"] = best(kWorthTable) / best(kPlainTable);
  state.counters["table_to_floor"] = best(kFloor) / best(kPlainTable);
  state.counters["in_place_to_floor"] = best(kFloorInPlace) / best(kInPlace);
}
// The argument is the number of rounds.
BENCHMARK(BM_Ratios)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace kolvane

// With --floor FIELD append|replace, the floor converts standard input to standard output:
// it runs as a program of its own, measured as kolvane-convert is.
int main(int argc, char** argv) {
  if (argc == 4 && std::string_view(argv[1]) == kolvane::kFloorFlag) {
    const std::size_t column = std::strtoul(argv[2], nullptr, 10) - 1;
    const bool append = std::string_view(argv[3]) == "append";
    return kolvane::bench::FloorTable(STDIN_FILENO, STDOUT_FILENO, column, append) ? 0 : 1;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return kolvane::g_floor_differs ? 1 : 0;
}
