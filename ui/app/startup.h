// Start-up: from the toolkit's initialisation to the end of the main loop.
#pragma once

#include <QStringList>
#include <string>

namespace kolvane {

struct StartupFiles {
  std::string settings_path;            // SettingsLocationOfProgram() for the program
  QStringList picture_folders;          // DefaultPictureFolders() for the program
  bool create_settings_folder = false;  // an installed program's
};

// With the application object already made: reads the separators from the user's locale,
// builds the main window (design, then its settings and pictures) and runs the main loop
// when `run_loop`. A failure on the way is shown by the error box and gives 1; otherwise
// the result is 0.
int StartKolvane(const StartupFiles& files, bool run_loop = true);

// The whole program: the toolkit's initialisation, then StartKolvane with the files beside
// the executable. Returns the process's exit code.
int RunKolvane(int& argc, char** argv);

}  // namespace kolvane
