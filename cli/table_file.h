// The table mode on its file: opened (or standard input for "-"), converted, and closed.
#pragma once

#include <cstdio>

#include "cli/arguments.h"
#include "cli/table_command.h"
#include "core/currency_table.h"
#include "core/number_text.h"

namespace kolvane {

// The exit status; a file that cannot be opened (or is a folder) is refused with kExitUsage
// before anything is written.
int RunTable(const CliOptions& options, const Currency* from, const Currency& to,
             const Separators& seps, std::FILE* in, std::FILE* out, std::FILE* err,
             const PowerTable* power = nullptr);

}  // namespace kolvane
