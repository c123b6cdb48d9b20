// Start-up of Kolvane against a bare Qt window (and the same with one line edit), on an X
// server: the time from exec to the program's first window mapped, and the resident memory
// (VmRSS) two seconds later. The programs run in turns; each figure is the median of the
// rounds. A second build of Kolvane, when given, runs in the same turns: two builds compared
// under the same load, on a machine whose load moves.
//   startup_bench [rounds] [other kolvane]
//   (uses $DISPLAY, or starts an Xvfb of its own when it is unset)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::string Folder() {
  char path[4096];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return ".";
  std::string exe(path, static_cast<size_t>(n));
  return exe.substr(0, exe.rfind('/'));
}

// Starts Xvfb on a free display; returns its pid and sets DISPLAY.
pid_t StartXvfb() {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
           "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  // Xvfb writes the number and the newline apart; closing the pipe early would kill it.
  std::string number;
  char c;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) return -1;
  std::string display = ":" + number;
  setenv("DISPLAY", display.c_str(), 1);
  return pid;
}

long WindowPid(Display* x, Window window) {
  Atom pid_atom = XInternAtom(x, "_NET_WM_PID", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(x, window, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                         &after, &data) == Success &&
      data && count == 1)
    pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
  if (data) XFree(data);
  return pid;
}

long VmRssKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

struct Run {
  double ms;
  long rss_kb;
};

// Runs `program` from the folder `cwd`, until its first window is mapped and two seconds
// more; then ends it.
bool Measure(Display* x, const std::string& program, const char* argument, const std::string& cwd,
             Run& run) {
  XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
  XSync(x, True);
  Clock::time_point start = Clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(cwd.c_str()) != 0) _exit(127);
    execl(program.c_str(), program.c_str(), argument, static_cast<char*>(nullptr));
    _exit(127);
  }
  bool mapped = false;
  Clock::time_point deadline = start + std::chrono::seconds(20);
  while (!mapped && Clock::now() < deadline) {
    while (XPending(x)) {
      XEvent event;
      XNextEvent(x, &event);
      if (event.type == MapNotify && WindowPid(x, event.xmap.window) == pid) {
        run.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        mapped = true;
        break;
      }
    }
    if (!mapped) {
      // Sleep on the connection, so the bench takes no CPU from the program it measures.
      pollfd fd{ConnectionNumber(x), POLLIN, 0};
      poll(&fd, 1, 5);
    }
  }
  if (mapped) {
    std::this_thread::sleep_for(std::chrono::seconds(2));
    run.rss_kb = VmRssKb(pid);
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  XSelectInput(x, DefaultRootWindow(x), NoEventMask);
  return mapped;
}

template <class T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = argc > 1 ? std::atoi(argv[1]) : 7;
  if (rounds < 1) rounds = 1;
  pid_t xvfb = -1;
  if (!std::getenv("DISPLAY")) {
    xvfb = StartXvfb();
    if (xvfb < 0) {
      std::fprintf(stderr, "no DISPLAY and Xvfb did not start\n");
      return 1;
    }
  }
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  Display* x = XOpenDisplay(nullptr);
  if (!x) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  const std::string folder = Folder();
  struct Program {
    const char* label;
    std::string path;
    const char* argument;  // or nullptr
  };
  std::vector<Program> programs = {{"bare window", folder + "/bare_window", nullptr},
                                   {"bare + edit", folder + "/bare_window", "--edit"},
                                   {"kolvane", folder + "/kolvane", nullptr}};
  if (argc > 2) programs.push_back({"other", argv[2], nullptr});
  const int kPrograms = static_cast<int>(programs.size());
  std::vector<std::vector<Run>> runs(programs.size());
  // Started from /tmp: the pictures must be found beside the executable.
  for (int round = 0; round < rounds + 1; ++round)
    for (int p = 0; p < kPrograms; ++p) {
      Run run{};
      if (!Measure(x, programs[p].path, programs[p].argument, "/tmp", run)) {
        std::fprintf(stderr, "%s mapped no window\n", programs[p].label);
        return 1;
      }
      if (round > 0) runs[p].push_back(run);  // the first round only warms the disk cache
    }
  std::vector<double> ms(programs.size()), mb(programs.size());
  for (int p = 0; p < kPrograms; ++p) {
    std::vector<double> times;
    std::vector<long> rss;
    for (const Run& run : runs[p]) times.push_back(run.ms), rss.push_back(run.rss_kb);
    ms[p] = Median(times);
    mb[p] = Median(rss) / 1024.0;
  }
  std::printf("start-up to the window mapped, median of %d runs each:\n", rounds);
  for (int p = 0; p < kPrograms; ++p)
    std::printf("  %-12s %8.1f ms  %6.1f MB resident after 2 s\n", programs[p].label, ms[p], mb[p]);
  std::printf("  kolvane / bare window   %5.2fx time  %5.2fx memory\n", ms[2] / ms[0],
              mb[2] / mb[0]);
  std::printf("  kolvane / bare + edit   %5.2fx time  %5.2fx memory\n", ms[2] / ms[1],
              mb[2] / mb[1]);
  if (kPrograms > 3)
    std::printf("  other / bare + edit     %5.2fx time  %5.2fx memory\n", ms[3] / ms[1],
                mb[3] / mb[1]);
  // Each round's programs run one after the other, under much the same load: the ratio
  // within each round, then their median, moves less than the medians' ratio when the
  // machine's load moves.
  std::printf("median of each round's time ratio:\n");
  for (int p = 2; p < kPrograms; ++p) {
    for (int base = 0; base < 2; ++base) {
      std::vector<double> ratios;
      for (size_t r = 0; r < runs[p].size(); ++r)
        ratios.push_back(runs[p][r].ms / runs[base][r].ms);
      std::printf("  %s / %-14s %5.2fx\n", programs[p].label, programs[base].label, Median(ratios));
    }
  }
  XCloseDisplay(x);
  if (xvfb > 0) {
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
  }
  return 0;
}
