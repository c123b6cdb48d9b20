/*
 * Decides whether to ask Qt for X before Wayland, and builds the argument vector given to
 * QApplication. ChosenPlatform reads the environment through a lookup; the constructor supplies
 * getenv and appends any choice as two arguments.
 */
#include "ui/app/platform_choice.h"

#include <cstdlib>

namespace kolvane {
namespace {

bool IsSet(const std::optional<std::string>& value) { return value && !value->empty(); }

bool NamesPlatform(const std::string& arg) {
  return arg == "-platform" || arg == "--platform" || arg.rfind("-platform=", 0) == 0 ||
         arg.rfind("--platform=", 0) == 0;
}

}  // namespace

std::optional<std::string> ChosenPlatform(const EnvironmentLookup& environment,
                                          const std::vector<std::string>& args) {
  // An empty value counts as unset and does not stop the choice below.
  if (IsSet(environment("QT_QPA_PLATFORM"))) return std::nullopt;
  for (const std::string& arg : args)
    if (NamesPlatform(arg)) return std::nullopt;
  const bool wayland_session =
      environment("XDG_SESSION_TYPE") == "wayland" || IsSet(environment("WAYLAND_DISPLAY"));
  // Example: XDG_SESSION_TYPE=wayland with DISPLAY set gives the list; Wayland without DISPLAY
  // keeps Qt's choice.
  if (!wayland_session || !IsSet(environment("DISPLAY"))) return std::nullopt;
  // Wayland still serves when the X display cannot be reached.
  return "xcb;wayland";
}

PlatformArguments::PlatformArguments(int argc, char** argv) : argc_(argc) {
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  auto environment = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
  };
  pointers_.assign(argv, argv + argc);
  if (std::optional<std::string> platform = ChosenPlatform(environment, args)) {
    added_ = {"-platform", *platform};
    // pointers_ points into added_'s strings, so added_ must stay unchanged while argv() is used;
    // argc 1 becomes 3.
    for (std::string& arg : added_) pointers_.push_back(arg.data());
    argc_ += static_cast<int>(added_.size());
  }
  // The terminating null follows argv's convention and is not counted in argc_.
  pointers_.push_back(nullptr);
}

}  // namespace kolvane
