// Writing kolvane-convert's answers and messages, and the status once the output is flushed.
#pragma once

#include <cstdio>
#include <string_view>

namespace kolvane {

void Write(std::FILE* stream, std::string_view text);

// `message` as one line of the program's errors on `err`.
void Complain(std::FILE* err, std::string_view message);

// `status`, once `out` is flushed; a failed write is told and makes a failure of it.
int Finish(std::FILE* out, std::FILE* err, int status);

}  // namespace kolvane
