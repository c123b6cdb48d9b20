// What the windowing platform lets a program do with its own windows.
//
// X11 (Qt's xcb platform) does all of it. A Wayland compositor cuts no window to its mask
// (there the mask only limits where input lands), places every window itself, and offers
// no protocol that Qt 6.4 speaks to keep a window above the others.
#pragma once

#include <optional>

namespace kolvane {

struct WindowSystemAbilities {
  bool cuts_to_mask = true;    // the mask cuts the picture, not only the input
  bool places_windows = true;  // a window goes where the program moves it
  bool keeps_on_top = true;    // a window can ask to stay above the others
};

// The running platform's abilities, unless a test has set others.
WindowSystemAbilities WindowSystem();

// Tests: what WindowSystem() returns from now on; nullopt goes back to the platform's.
void SetWindowSystemForTests(std::optional<WindowSystemAbilities> abilities);

}  // namespace kolvane
