// kolvane-convert --column: one column of a CSV or TSV stream converted, every other byte of
// the stream written back as it came.
#pragma once

#include <cstdio>
#include <optional>

#include "cli/arguments.h"
#include "cli/power_amount.h"
#include "core/number_text.h"
#include "core/text_conversion.h"

namespace kolvane {

// Converts the records of `in` (`options.table.file` is opened by the caller) to `out`, one
// output record for each input record, in order, holding one record at a time. `from` is
// the amounts' currency, or nullptr when each record names its own (a currency column). A record
// that cannot be converted keeps its field (with --append, gains an empty one) and gets a message
// on `err`. Returns the exit status: 0 all converted, 1 some record failed, 2 a column name the
// header lacks (then nothing is written).
//
// With `power`, each amount is of a year (`year`, or else read from the field
// `options.table.year_column`) and is turned into the money of `to`'s year; `from` is then
// nullptr when each amount is in the money of its year.
struct PowerTable {
  const PowerAmountConverter& amounts;
  std::optional<int> year;
};
int ConvertTable(const CliOptions& options, const Currency* from, const Currency& to,
                 const Separators& read, std::FILE* in, std::FILE* out, std::FILE* err,
                 const PowerTable* power = nullptr);

}  // namespace kolvane
