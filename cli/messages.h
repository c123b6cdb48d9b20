// The French texts of kolvane-convert that are not about one amount.
#pragma once

#include <string>
#include <string_view>

namespace kolvane {

inline constexpr std::string_view kCliProgram = "kolvane-convert";

// --help.
std::string HelpText();

// --version.
std::string VersionText();

// A message of the program on standard error: its name, then `message`, on one line.
std::string ErrorLineText(std::string_view message);

// A refused command line: the reason, then where to find the usage.
std::string UsageErrorText(std::string_view reason);

}  // namespace kolvane
