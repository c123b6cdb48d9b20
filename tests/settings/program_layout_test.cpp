// Where the program's files are, portable and installed.
#include "settings/program_layout.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "settings/settings_file.h"
#include "tests/settings/test_folder.h"

namespace kolvane {
namespace {

namespace fs = std::filesystem;
using testing::TestFolder;

// The file whose presence beside the executable makes the layout portable.
constexpr const char* kLayoutFile = "image4.jpg";

// A program at <folder>/bin/kolvane, its layout file beside it or not.
struct Program {
  // Only the presence of the files matters, so the executable and the layout file are both empty.
  explicit Program(bool portable) {
    fs::create_directories(folder.Path("bin"));
    folder.Write("bin/kolvane", "");
    if (portable) folder.Write(std::string("bin/") + kLayoutFile, "");
  }
  std::string Executable() const { return folder.Path("bin/kolvane"); }
  TestFolder folder;
};

TEST(SettingsLocation, PortableIsBesideTheExecutable) {
  const Program program(/*portable=*/true);
  // With the layout file present, the user folders are ignored and the ini goes beside the
  // executable. Its folder already exists, so nothing needs creating.
  const SettingsLocation location =
      SettingsLocationFor(program.Executable(), kLayoutFile, {"/xdg", "/home/ana"});
  EXPECT_EQ(location.path, program.folder.Path("bin/kolvane.ini"));
  EXPECT_FALSE(location.create_folder);
}

TEST(SettingsLocation, InstalledIsInTheUsersConfigurationFolder) {
  const Program program(/*portable=*/false);
  // XDG_CONFIG_HOME is used only when it is absolute, otherwise the home's .config folder is used.
  // With both empty there is nowhere to go, so the call throws.
  const struct {
    UserFolders user;
    const char* expected;
  } cases[] = {
      {{"/xdg", "/home/ana"}, "/xdg/kolvane/kolvane.ini"},
      {{"", "/home/ana"}, "/home/ana/.config/kolvane/kolvane.ini"},
      {{"relative/xdg", "/home/ana"}, "/home/ana/.config/kolvane/kolvane.ini"},
      {{"/xdg", ""}, "/xdg/kolvane/kolvane.ini"},
  };
  for (const auto& c : cases) {
    const SettingsLocation location =
        SettingsLocationFor(program.Executable(), kLayoutFile, c.user);
    EXPECT_EQ(location.path, c.expected) << c.user.xdg_config_home << " " << c.user.home;
    EXPECT_TRUE(location.create_folder);
  }
  EXPECT_THROW(SettingsLocationFor(program.Executable(), kLayoutFile, {"", ""}),
               std::runtime_error);
}

TEST(SettingsLocation, PortablePathIsTheExecutableWithTheExtensionIni) {
  // Only a dot in the file name's last part counts as an extension, and a leading dot does not:
  // "a.b.c" gives "a.b.ini" and ".kolvane" gives ".kolvane.ini".
  const std::pair<const char*, const char*> cases[] = {
      {"/opt/kolvane/kolvane", "/opt/kolvane/kolvane.ini"},
      {"/opt/kolvane/kolvane.bin", "/opt/kolvane/kolvane.ini"},
      {"/opt/kolvane.d/kolvane", "/opt/kolvane.d/kolvane.ini"},
      {"/opt/a.b.c", "/opt/a.b.ini"},
      {"/opt/.kolvane", "/opt/.kolvane.ini"},
  };
  for (const auto& [executable, expected] : cases) {
    EXPECT_EQ(PortableSettingsPath(executable), expected) << executable;
  }
  // ExecutablePath names the running test binary.
  EXPECT_TRUE(ExecutablePath().ends_with("/settings_tests")) << ExecutablePath();
}

TEST(PictureFolders, BesideThenInstalledThenTheCurrentDirectory) {
  // The installed folder comes from the executable's parent folder, /usr, plus share/kolvane. The
  // empty entry comes last, and the test name ties it to the current directory.
  const std::vector<std::string> expected{"/usr/bin", "/usr/share/kolvane", ""};
  EXPECT_EQ(PictureFoldersFor("/usr/bin/kolvane"), expected);
}

TEST(CreateSettingsFolder, MakesTheMissingFoldersForTheUserAlone) {
  TestFolder folder;
  fs::create_directories(folder.Path("home"));
  const std::string path = folder.Path("home/.config/kolvane/kolvane.ini");
  CreateSettingsFolder(path);
  // A second call, with every folder already present, must not throw.
  CreateSettingsFolder(path);  // already there
  for (const char* made : {"home/.config", "home/.config/kolvane"}) {
    struct stat info {};
    ASSERT_EQ(stat(folder.Path(made).c_str(), &info), 0) << made;
    // Only the permission bits are compared: each folder made is open to its owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
  }
  // Once the folders exist, WriteSettings can create the file.
  WriteSettings(path, StoredSettings{}, Separators{U',', U' '});
  EXPECT_TRUE(fs::is_regular_file(path));
}

TEST(CreateSettingsFolder, AFileInTheWayIsAWriteError) {
  TestFolder folder;
  folder.Write("kolvane", "not a folder");
  const std::string path = folder.Path("kolvane/kolvane.ini");
  // A plain file where a folder must go makes the call throw ESettingsWriteError, and its message
  // names the full settings path.
  try {
    CreateSettingsFolder(path);
    ADD_FAILURE() << "no error";
  } catch (const ESettingsWriteError& error) {
    EXPECT_EQ(error.what(), "Impossible d'écrire dans " + path);
  }
}

}  // namespace
}  // namespace kolvane
