// Runs the real kolvane-convert, with a given locale and standard input.
#pragma once

#include <string>
#include <vector>

namespace kolvane::testing {

struct ProgramRun {
  std::string out;
  std::string err;
  int status = -1;  // the exit status, -1 when the program did not exit normally
};

// kolvane-convert `args`, with LC_ALL and LANG set to `locale` and nothing else in its
// environment, `input` as its standard input. Its standard output goes to `out_path` when
// given (the output is then not captured).
ProgramRun RunConvert(const std::vector<std::string>& args, const std::string& locale,
                      const std::string& input = {}, const char* out_path = nullptr);

// Expects `run` to be a refused command line: nothing on standard output, `message` and the
// pointer to --help on standard error, exit status 2.
void ExpectUsageRefusal(const ProgramRun& run, const std::string& message);

}  // namespace kolvane::testing
