// Writes the system refuses, and what a write keeps of the file it replaces.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "settings/settings_file.h"
#include "tests/settings/test_folder.h"

namespace kolvane {
namespace {

using testing::FileBytes;
using testing::Fixture;
using testing::TestFolder;

const Separators kComma{U',', U'\u202f'};

StoredSettings SomeValues() {
  StoredSettings values;
  values.rate = 2.5L;
  values.currency_name = "Lire Italienne";
  values.info_text = "1€=1936.27 ITL";
  values.tva = "4";
  return values;
}

// Runs WriteSettings and gives the message it raised, or "" when it raised nothing.
std::string WriteError(const std::string& path) {
  try {
    WriteSettings(path, SomeValues(), kComma);
  } catch (const ESettingsWriteError& error) {
    return error.what();
  }
  return "";
}

TEST(WriteRefused, FolderThatDoesNotExist) {
  TestFolder folder;
  const std::string path = folder.Path("missing/kolvane.ini");
  EXPECT_EQ(WriteError(path), "Impossible d'écrire dans " + path);
  EXPECT_TRUE(folder.Names().empty());
}

TEST(WriteRefused, FolderInPlaceOfTheFile) {
  TestFolder folder;
  const std::string path = folder.Path("kolvane.ini");
  std::filesystem::create_directory(path);
  folder.Write("kolvane.ini/keep", "x");
  EXPECT_EQ(WriteError(path), "Impossible d'écrire dans " + path);
  EXPECT_EQ(FileBytes(folder.Path("kolvane.ini/keep")), "x");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"kolvane.ini"});
}

// Replacing a file that cannot be read would lose its other lines. Root reads whatever the
// mode bits say, so the write runs in a child that has given up root.
TEST(WriteRefused, FileThatCannotBeReadIsNotReplaced) {
  TestFolder folder;
  const std::string path = folder.CopyFixture("hand_edited.ini");
  // The folder takes new files: the unreadable file is the only obstacle.
  ASSERT_EQ(chmod(folder.path().c_str(), 0777), 0);
  ASSERT_EQ(chmod(path.c_str(), 0202), 0);  // writable, not readable

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
    if (access(path.c_str(), R_OK) == 0) _exit(11);  // the refusal would not be real
    _exit(WriteError(path) == "Impossible d'écrire dans " + path ? 0 : 12);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10: cannot drop root, 11: file still readable, "
                                       "12: no error or the wrong one";
  ASSERT_EQ(chmod(path.c_str(), 0644), 0);
  EXPECT_EQ(FileBytes(path), Fixture("hand_edited.ini"));
}

// The directory refuses new files. Root ignores the mode bits, so the write runs in a child
// that has given up root.
TEST(WriteRefused, ReadOnlyFolderLeavesTheFileAsItWas) {
  TestFolder folder;
  const std::string dir = folder.Path("settings");
  std::filesystem::create_directory(dir);
  const std::string path = dir + "/kolvane.ini";
  folder.Write("settings/kolvane.ini", Fixture("hand_edited.ini"));
  ASSERT_EQ(chmod(path.c_str(), 0666), 0);
  ASSERT_EQ(chmod(folder.path().c_str(), 0755), 0);
  ASSERT_EQ(chmod(dir.c_str(), 0555), 0);

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
    if (access(dir.c_str(), W_OK) == 0) _exit(11);  // the refusal would not be real
    _exit(WriteError(path) == "Impossible d'écrire dans " + path ? 0 : 12);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10: cannot drop root, 11: folder still writable, "
                                       "12: no error or the wrong one";
  EXPECT_EQ(FileBytes(path), Fixture("hand_edited.ini"));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"kolvane.ini"});
}

// A full disk, as the file size limit gives it, which binds root too.
TEST(WriteRefused, FullDiskLeavesTheFileAsItWasAndNothingBehind) {
  TestFolder folder;
  const std::string path = folder.CopyFixture("hand_edited.ini");

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 16;
  const auto old_handler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string error = WriteError(path);
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, old_handler);

  EXPECT_EQ(error, "Impossible d'écrire dans " + path);
  EXPECT_EQ(FileBytes(path), Fixture("hand_edited.ini"));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"kolvane.ini"});
}

TEST(WriteSettings, KeepsTheFilesPermissions) {
  TestFolder folder;
  const std::string path = folder.CopyFixture("hand_edited.ini");
  ASSERT_EQ(chmod(path.c_str(), 0604), 0);
  WriteSettings(path, SomeValues(), kComma);
  struct stat status;
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0604u);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"kolvane.ini"});

  // A file made anew gets the mode of the umask, as any new file.
  const mode_t saved_mask = umask(027);
  const std::string fresh = folder.Path("fresh.ini");
  WriteSettings(fresh, SomeValues(), kComma);
  umask(saved_mask);
  ASSERT_EQ(stat(fresh.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST(WriteSettings, ThroughASymbolicLinkReplacesItsTarget) {
  TestFolder folder;
  std::filesystem::create_directory(folder.Path("real"));
  const std::string target = folder.CopyFixture("hand_edited.ini", "real/kolvane.ini");
  const std::string link = folder.Path("kolvane.ini");
  std::filesystem::create_symlink("real/kolvane.ini", link);
  WriteSettings(link, SomeValues(), kComma);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadSettings(target, kComma).currency_name, "Lire Italienne");
}

}  // namespace
}  // namespace kolvane
