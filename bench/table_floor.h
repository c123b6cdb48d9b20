// The floor of the table mode: the least a table converter must do on the ratio bench's
// ledger. It reads the CSV in 1 MiB blocks, splits each record into its fields (a field that
// starts with a quote runs to its closing quote), reads the amount of one field as integer
// cents, converts francs to euros exactly in integers (rounded half away from zero) and
// writes the record with the result after its last field or in place of the amount, in 1 MiB
// blocks. It knows only the ledger's form: unsigned amounts with at most two decimals, in
// the machine form, records ending in a line feed.
#pragma once

#include <cstddef>

namespace kolvane::bench {

// Converts field `column` (from 0) of every record from `in` to `out` (descriptors). False
// when the input holds what the floor does not know (it then stops).
bool FloorTable(int in, int out, std::size_t column, bool append);

}  // namespace kolvane::bench
