// A save killed between any two of its steps, and the leftovers the next save clears.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "settings/whole_file.h"
#include "tests/settings/test_folder.h"

namespace kolvane {
namespace {

using testing::FileBytes;
using testing::TestFolder;

const std::string kOld = "[Monnaie]\r\nValeur=6,55957\r\n";
// Large enough to take more than one write and one page.
const std::string kNew = std::string(200000, 'n') + "\r\n";

ReplaceStep stop_at;
int stop_signal;

void StopAtStep(ReplaceStep step) {
  if (step == stop_at) raise(stop_signal);
}

// Starts a child that saves `bytes` to `path` and raises `signal` on itself after `step`.
// Returns once the child is stopped or dead.
pid_t SaveInChild(const std::string& path, const std::string& bytes, ReplaceStep step, int signal) {
  stop_at = step;
  stop_signal = signal;
  const pid_t child = fork();
  if (child == 0) {
    SetReplaceStepHook(StopAtStep);
    try {
      ReplaceWholeFile(path, bytes);
    } catch (...) {
      _exit(3);
    }
    _exit(0);
  }
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, WUNTRACED), child);
  if (signal == SIGKILL) {
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  } else {
    EXPECT_TRUE(WIFSTOPPED(status)) << status;
  }
  return child;
}

TEST(KilledSave, LeavesTheOldOrTheNewFileWholeAndTheNextSaveClearsItsLeftover) {
  struct Case {
    ReplaceStep step;
    const std::string& expected;  // what the file holds after the kill
    std::size_t leftovers;        // temporary files beside it
  } cases[] = {
      {ReplaceStep::kCreated, kOld, 1},
      {ReplaceStep::kWritten, kOld, 1},
      {ReplaceStep::kSynced, kOld, 1},
      {ReplaceStep::kRenamed, kNew, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    TestFolder folder;
    const std::string path = folder.Write("kolvane.ini", kOld);
    SaveInChild(path, kNew, c.step, SIGKILL);
    EXPECT_EQ(FileBytes(path), c.expected);
    EXPECT_EQ(folder.Names().size(), 1 + c.leftovers);

    ReplaceWholeFile(path, "next");
    EXPECT_EQ(FileBytes(path), "next");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"kolvane.ini"});
  }
}

TEST(KilledSave, TheNextSaveLeavesASaveStillRunningAlone) {
  TestFolder folder;
  const std::string path = folder.Write("kolvane.ini", kOld);
  // Temporaries of other files and names only like a temporary's are no leftovers.
  folder.Write("other.ini.abc123.tmp", "x");
  folder.Write("kolvane.ini.abc12.tmp", "x");
  const pid_t running = SaveInChild(path, kNew, ReplaceStep::kWritten, SIGSTOP);
  ASSERT_EQ(folder.Names().size(), 4u);

  ReplaceWholeFile(path, "meanwhile");
  EXPECT_EQ(FileBytes(path), "meanwhile");
  EXPECT_EQ(folder.Names().size(), 4u);  // the running save's file stays

  // The running save goes on and puts its file in place.
  ASSERT_EQ(kill(running, SIGCONT), 0);
  int status = 0;
  ASSERT_EQ(waitpid(running, &status, 0), running);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(FileBytes(path), kNew);
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"kolvane.ini", "kolvane.ini.abc12.tmp",
                                                      "other.ini.abc123.tmp"}));
}

}  // namespace
}  // namespace kolvane
