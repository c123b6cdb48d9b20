// kolvane-convert: converts amounts between the euro and the currencies it replaced.
#include <cstdio>
#include <string_view>
#include <vector>

#include "cli/convert_command.h"
#include "locale/system_separators.h"

int main(int argc, char** argv) {
  // Large blocks both ways: a stream of a million lines must not cost a system call a line.
  static char in_buffer[1 << 16];
  static char out_buffer[1 << 16];
  std::setvbuf(stdin, in_buffer, _IOFBF, sizeof in_buffer);
  std::setvbuf(stdout, out_buffer, _IOFBF, sizeof out_buffer);

  std::vector<std::string_view> args(argv + 1, argv + argc);
  return kolvane::RunConvertCommand(args, kolvane::SystemSeparators(), stdin, stdout, stderr);
}
