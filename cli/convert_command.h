// kolvane-convert from its arguments to its exit status: reads the command line and sends
// it to its mode (help, list, a line mode, a table, the purchasing power).
#pragma once

#include <cstdio>
#include <span>
#include <string_view>

#include "cli/exit_status.h"
#include "core/number_text.h"

namespace kolvane {

// The whole program: `args` are the arguments after its name, `locale` the user's
// separators. Returns the exit status.
int RunConvertCommand(std::span<const std::string_view> args, const Separators& locale,
                      std::FILE* in, std::FILE* out, std::FILE* err);

}  // namespace kolvane
