/*
 * Runs the kolvane-convert binary in a forked child whose standard input, output and error are
 * temporary files, waits for it to end, and reads back what it wrote. ExpectUsageRefusal then
 * checks a finished run against the shape of a refused command line. The parent writes the input
 * before forking. The child's descriptors share the file offsets with the parent's streams, so
 * each file is rewound before the child reads it and again before the parent reads it back.
 */
#include "tests/cli/program_run.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace kolvane::testing {
namespace {

std::string ReadAll(std::FILE* file) {
  // The child's writes leave the shared offset at the file's end, so reading starts only after a
  // rewind.
  std::rewind(file);
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  return text;
}

}  // namespace

ProgramRun RunConvert(const std::vector<std::string>& args, const std::string& locale,
                      const std::string& input, const char* out_path) {
  // Files rather than pipes: the child can write any amount without waiting for a reader.
  std::FILE* in = std::tmpfile();
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  if (!in || !out || !err) throw std::runtime_error("tmpfile");
  std::fwrite(input.data(), 1, input.size(), in);
  // The stdio buffer must reach the file before the child takes its descriptor, and the offset
  // must be back at zero, or the child would read nothing.
  std::fflush(in);
  std::rewind(in);

  std::vector<std::string> env_text = {"LC_ALL=" + locale, "LANG=" + locale};
  // execve takes non-const char pointers, hence the casts; argv[0] is the binary's path and the
  // list ends with a null pointer.
  std::vector<char*> argv = {const_cast<char*>(KOLVANE_CONVERT_PATH)};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);

  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    dup2(fileno(in), STDIN_FILENO);
    if (out_path) {
      // With an output path, standard output is reopened there; 126 is the status when it cannot
      // be opened, before the program runs.
      if (!std::freopen(out_path, "w", stdout)) _exit(126);
    } else {
      dup2(fileno(out), STDOUT_FILENO);
    }
    dup2(fileno(err), STDERR_FILENO);
    execve(KOLVANE_CONVERT_PATH, argv.data(), envp.data());
    // Reached only when execve fails.
    _exit(127);
  }
  int wstatus = 0;
  // Waiting first means every byte the child wrote is in the files before they are read.
  waitpid(pid, &wstatus, 0);
  ProgramRun run;
  run.out = ReadAll(out);
  run.err = ReadAll(err);
  // A child ended by a signal reports -1.
  run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  std::fclose(in);
  std::fclose(out);
  std::fclose(err);
  return run;
}

void ExpectUsageRefusal(const ProgramRun& run, const std::string& message) {
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("kolvane-convert --help"), std::string::npos);
  EXPECT_EQ(run.status, 2);
}

}  // namespace kolvane::testing
