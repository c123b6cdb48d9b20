/*
 * Works out where the program's pictures and settings file are, from the executable's path and the
 * user's XDG_CONFIG_HOME and HOME. A regular file beside the executable selects the portable
 * layout, with the settings file beside it. Otherwise the settings file goes under the user's
 * configuration folder, and CreateSettingsFolder makes any missing folders before a save.
 */
#include "settings/program_layout.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "settings/settings_file.h"

// The installed pictures' folder seen from the installed executable's; the build computes
// it from the install folders it was configured with.
#ifndef KOLVANE_PICTURES_FROM_BIN
#define KOLVANE_PICTURES_FROM_BIN "../share/kolvane"
#endif

namespace kolvane {
namespace {

namespace fs = std::filesystem;

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string AccountHome() {
  const passwd* account = getpwuid(getuid());
  // getpwuid returns null when the user id has no account entry. That case, like an entry without
  // a home folder, gives "".
  return account && account->pw_dir ? account->pw_dir : "";
}

fs::path ConfigurationFolder(const UserFolders& user) {
  // A relative value is ignored, as the XDG base directory rules say.
  if (!user.xdg_config_home.empty() && user.xdg_config_home.front() == '/')
    return user.xdg_config_home;
  if (user.home.empty())
    throw std::runtime_error(
        "Dossier personnel introuvable : ni XDG_CONFIG_HOME ni HOME ne sont définis");
  return fs::path(user.home) / ".config";
}

}  // namespace

UserFolders UserFoldersFromEnvironment() {
  UserFolders user{Variable("XDG_CONFIG_HOME"), Variable("HOME")};
  if (user.home.empty()) user.home = AccountHome();
  return user;
}

std::string ExecutablePath() {
  std::error_code error;
  // On Linux this link points at the running executable, so its target is the full path. A failure
  // is raised as system_error naming the link.
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (error) throw std::system_error(error, "/proc/self/exe");
  return executable.string();
}

bool IsPortableLayout(const std::string& executable, std::string_view layout_file) {
  std::error_code error;
  // The error_code form turns any failure to inspect the file into "not portable" instead of an
  // exception.
  return fs::is_regular_file(fs::path(executable).parent_path() / layout_file, error);
}

std::vector<std::string> PictureFoldersFor(const std::string& executable) {
  const fs::path folder = fs::path(executable).parent_path();
  // With the default relative folder, an executable in "/usr/bin" gives "/usr/share/kolvane" once
  // the ".." is folded. The last entry, "", stands for the current directory.
  return {folder.string(), (folder / KOLVANE_PICTURES_FROM_BIN).lexically_normal().string(), ""};
}

std::string PortableSettingsPath(std::string_view executable) {
  fs::path path(executable);
  // An existing extension is replaced, not kept: "/opt/kv/kolvane.bin" gives
  // "/opt/kv/kolvane.ini".
  path.replace_extension(".ini");
  return path.string();
}

SettingsLocation SettingsLocationFor(const std::string& executable, std::string_view layout_file,
                                     const UserFolders& user) {
  if (IsPortableLayout(executable, layout_file)) return {PortableSettingsPath(executable), false};
  return {(ConfigurationFolder(user) / "kolvane" / "kolvane.ini").string(), true};
}

SettingsLocation SettingsLocationOfProgram(std::string_view layout_file) {
  return SettingsLocationFor(ExecutablePath(), layout_file, UserFoldersFromEnvironment());
}

void CreateSettingsFolder(const std::string& settings_path) {
  // One level at a time, so that each new folder is the user's alone (mode 0700, as the
  // XDG base directory rules ask).
  fs::path made;
  // Each prefix is made in turn: for "/h/u/.config/kolvane/kolvane.ini" the loop tries "/", "/h",
  // and so on down to ".../kolvane". A prefix that already exists fails with EEXIST, is passed
  // over and keeps its own mode.
  for (const fs::path& part : fs::path(settings_path).parent_path()) {
    made /= part;
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
      throw ESettingsWriteError(WriteErrorMessage(settings_path));
  }
  std::error_code error;
  // A plain file in place of a folder also gives EEXIST above, so this check catches a parent that
  // is not a folder.
  if (!fs::is_directory(fs::path(settings_path).parent_path(), error))
    throw ESettingsWriteError(WriteErrorMessage(settings_path));
}

}  // namespace kolvane
