// kolvane-convert's whole command line on any arguments and input: it ends with one of its
// three statuses, and what it writes on standard error is well-formed UTF-8 holding no
// control character but the line break, whatever bytes the arguments and lines hold.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/convert_command.h"
#include "core/utf8.h"
#include "fuzz/fuzz_input.h"

using namespace kolvane;

namespace {

// Well-formed UTF-8 with no control character (C0, DEL or C1) but the line break.
bool IsQuietUtf8(std::string_view text) {
  for (std::size_t i = 0, length; i < text.size(); i += length) {
    length = Utf8SequenceLength(text.substr(i));
    if (length == 0) return false;
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    if ((lead < 0x20 && lead != '\n') || lead == 0x7F) return false;
    if (lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  const Separators locale = fuzz::SeparatorsOf(input.Byte());
  // Up to eight arguments, then the standard input.
  std::vector<std::string_view> args;
  for (std::uint8_t count = input.Byte() % 9; count > 0 && !input.Empty(); --count) {
    args.push_back(input.Text());
  }
  const ParsedArguments parsed = ParseArguments(args);
  if (parsed.options.has_value() == !parsed.error.empty()) std::abort();

  std::string lines(input.Rest());
  std::FILE* in = fmemopen(lines.data(), lines.size(), "r");
  if (lines.empty()) in = std::fopen("/dev/null", "r");
  char* out_text = nullptr;
  char* err_text = nullptr;
  std::size_t out_size = 0, err_size = 0;
  std::FILE* out = open_memstream(&out_text, &out_size);
  std::FILE* err = open_memstream(&err_text, &err_size);
  const int status = RunConvertCommand(args, locale, in, out, err);
  std::fclose(in);
  std::fclose(out);
  std::fclose(err);
  const bool quiet = IsQuietUtf8(std::string_view(err_text, err_size));
  std::free(out_text);
  std::free(err_text);
  if (status < kExitConverted || status > kExitUsage || !quiet) std::abort();
  return 0;
}
