#include "cli/table_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "cli/exit_status.h"
#include "cli/messages.h"
#include "cli/output_stream.h"
#include "cli/table_messages.h"

namespace kolvane {

int RunTable(const CliOptions& options, const Currency* from, const Currency& to,
             const Separators& seps, std::FILE* in, std::FILE* out, std::FILE* err,
             const PowerTable* power) {
  // Euros of the target year over amounts of their own year, which the year column would
  // still name: the ledger would lie.
  if (power && options.table.year_column && !options.table.append) {
    Write(err, UsageErrorText(WorthInPlaceRefusal(power->amounts.to_year())));
    return kExitUsage;
  }
  const std::string& path = options.table.file;
  std::FILE* file = in;
  if (path != "-") {
    file = std::fopen(path.c_str(), "rb");
    struct stat info {};
    // A folder opens, but does not read.
    if (file && fstat(fileno(file), &info) == 0 && S_ISDIR(info.st_mode)) {
      std::fclose(file);
      file = nullptr;
      errno = EISDIR;
    }
    if (!file) {
      Complain(err, OpenProblem(path, errno));
      return kExitUsage;
    }
  }
  const int status = ConvertTable(options, from, to, seps, file, out, err, power);
  if (file != in) std::fclose(file);
  return Finish(out, err, status);
}

}  // namespace kolvane
