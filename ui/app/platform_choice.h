// Which Qt platform the program runs on, chosen before the application object is made.
//
// In a Wayland session that also offers an X display (XWayland), the window goes through
// X: there it is cut to its ellipse, placed where it asks and kept on top when asked. A
// platform the user chose (QT_QPA_PLATFORM, or -platform on the command line) always wins.
// The choice travels as a -platform argument rather than in the environment, so programs
// started from Kolvane (the mail client, the browser) keep the session's own defaults.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kolvane {

// Looks up an environment variable: its value, or nullopt when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// The platform list to ask Qt for, or nullopt to leave Qt's own choice. `args` are the
// command-line arguments after the program's name.
std::optional<std::string> ChosenPlatform(const EnvironmentLookup& environment,
                                          const std::vector<std::string>& args);

// The program's arguments with the chosen platform added, for QApplication.
class PlatformArguments {
 public:
  PlatformArguments(int argc, char** argv);
  PlatformArguments(const PlatformArguments&) = delete;
  PlatformArguments& operator=(const PlatformArguments&) = delete;

  int& argc() { return argc_; }
  char** argv() { return pointers_.data(); }

 private:
  std::vector<std::string> added_;
  std::vector<char*> pointers_;
  int argc_ = 0;
};

}  // namespace kolvane
