/*
 * Writes raw text and program-prefixed error lines, and turns a failed flush of the output into a
 * failing exit status.
 */
#include "cli/output_stream.h"

#include "cli/exit_status.h"
#include "cli/messages.h"

namespace kolvane {

void Write(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

void Complain(std::FILE* err, std::string_view message) { Write(err, ErrorLineText(message)); }

int Finish(std::FILE* out, std::FILE* err, int status) {
  if (std::fflush(out) != 0 || std::ferror(out)) {
    Complain(err, "impossible d'écrire sur la sortie standard");
    // A usage status is kept; any other status becomes kExitBadLine, so a failed write never ends
    // with success.
    return status == kExitUsage ? status : kExitBadLine;
  }
  return status;
}

}  // namespace kolvane
