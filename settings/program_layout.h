// Where the program finds its files, in the two layouts it runs from.
//   Portable: the pictures and the settings file beside the executable (a build folder, a
//   folder copied anywhere).
//   Installed: the executable in <prefix>/bin, the pictures in <prefix>/share/kolvane and
//   the settings in the user's configuration folder, since <prefix> is not the user's to
//   write.
// A file of the program's own beside the executable (the caller names it: the window's first
// picture) decides between the two.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kolvane {

// The environment that places the user's configuration folder (empty when unset).
struct UserFolders {
  std::string xdg_config_home;  // $XDG_CONFIG_HOME
  std::string home;             // $HOME, or the home folder of the user's account
};

// The running process's.
UserFolders UserFoldersFromEnvironment();

// The running executable's full path.
std::string ExecutablePath();

// True when `layout_file` sits beside `executable`.
bool IsPortableLayout(const std::string& executable, std::string_view layout_file);

// The folders searched for each picture, in order: the executable's folder, the installed
// pictures' folder relative to it (../share/kolvane), then "" for the current directory.
std::vector<std::string> PictureFoldersFor(const std::string& executable);

// The settings file of the program at `executable`.
struct SettingsLocation {
  std::string path;
  // Installed: the folder may not exist yet, and is made by the first save.
  bool create_folder = false;
};

// Portable: the executable's path with its extension replaced by ".ini" ("/opt/kv/kolvane"
// gives "/opt/kv/kolvane.ini"). Installed: "$XDG_CONFIG_HOME/kolvane/kolvane.ini", or
// "$HOME/.config/kolvane/kolvane.ini" when XDG_CONFIG_HOME is unset, empty or relative.
// Raises std::runtime_error when an installed program finds no home folder.
SettingsLocation SettingsLocationFor(const std::string& executable, std::string_view layout_file,
                                     const UserFolders& user);

// The portable rule alone.
std::string PortableSettingsPath(std::string_view executable);

// The running program's.
SettingsLocation SettingsLocationOfProgram(std::string_view layout_file);

// Makes the folders missing above `settings_path`, readable by the user alone. Raises
// ESettingsWriteError naming `settings_path` when the system refuses.
void CreateSettingsFolder(const std::string& settings_path);

}  // namespace kolvane
