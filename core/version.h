// The version line both programs print for --version.
#pragma once

#include <string>
#include <string_view>

namespace kolvane {

// "<program> (Kolvane) <version>\n", the version being the project's.
std::string VersionLine(std::string_view program);

}  // namespace kolvane
