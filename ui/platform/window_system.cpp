/*
 * Reports what the platform allows. A test override wins first. A platform whose Qt name starts
 * with "wayland" gets all three abilities off, and any other gets the defaults.
 */
#include "ui/platform/window_system.h"

#include <QGuiApplication>

namespace kolvane {
namespace {

// A function-local static, so the override exists on its first use from either function.
std::optional<WindowSystemAbilities>& TestAbilities() {
  static std::optional<WindowSystemAbilities> abilities;
  return abilities;
}

}  // namespace

WindowSystemAbilities WindowSystem() {
  if (TestAbilities()) return *TestAbilities();
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
    return {.cuts_to_mask = false, .places_windows = false, .keeps_on_top = false};
  return {};
}

void SetWindowSystemForTests(std::optional<WindowSystemAbilities> abilities) {
  TestAbilities() = abilities;
}

}  // namespace kolvane
