// The application's title: the caption of every error box and the window's taskbar text.
#pragma once

#include <string>

namespace kolvane {

// The executable's file name without its directory, cut at its first ".", every character
// after the first in lower case: "/opt/Outils/CONV.EXE" gives "Conv".
std::string ApplicationTitle(const std::string& executable_path);

}  // namespace kolvane
