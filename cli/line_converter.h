// The conversion of one amount text into one result text, as kolvane-convert does it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "core/currency_table.h"
#include "core/number_text.h"

namespace kolvane {

// A currency of the command line: one of the table, or the euro (nullptr).
using CliCurrency = const Currency*;

// The currency of `code` ("EUR" or a code of the table, in any case); nullopt when unknown.
std::optional<CliCurrency> FindCliCurrency(std::string_view code);

// The decimals a result gets under `rounding` when it is in `to`.
int ResultDecimals(CliRounding rounding, CliCurrency to);

// The result of one line: its text, or why it has none (French, quoting the amount).
struct LineResult {
  bool ok = false;
  std::string text;
};

class LineConverter {
 public:
  // From `from` to `to`, results rounded half away from zero to `decimals`. Between two
  // national currencies the amount goes through the euro, kept exact or, with `via`, rounded
  // half away from zero to that many decimals first. `seps` reads and writes the numbers.
  LineConverter(CliCurrency from, CliCurrency to, int decimals, std::optional<int> via,
                const Separators& seps);

  // The amount `text` converted. Fails on a text that is not a number and on an amount beyond
  // exact arithmetic (the result is never approximated).
  LineResult Convert(std::string_view text) const;

 private:
  std::optional<DecimalNumber> Exact(const DecimalNumber& amount) const;

  DecimalNumber from_rate_;  // national units per euro; 1 for the euro
  DecimalNumber to_rate_;
  int decimals_;
  std::optional<int> via_;  // only set between two national currencies
  Separators seps_;
};

}  // namespace kolvane
