// The command line of kolvane-convert, read into options.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/text_conversion.h"

namespace kolvane {

enum class CliCommand { kConvert, kTable, kList, kHelp, kVersion };

// A column of a table: a field number from 1, or a name of the header.
struct CliColumn {
  int number = 0;  // 0 when `name` is meant
  std::string name;

  bool operator==(const CliColumn&) const = default;
};

// The table mode (--column): one field of each record of a CSV or TSV file converted.
struct TableOptions {
  CliColumn column;
  std::optional<CliColumn> currency_column;  // each record's source currency, instead of `from`
  std::optional<CliColumn> year_column;      // each record's year, instead of CliOptions::year
  bool header = false;                       // the first record is kept as it is
  bool append = false;                       // the result is a new last field
  bool group = false;                        // results grouped by thousands
  char delimiter = ',';
  std::string file = "-";  // "-": standard input
};

struct CliOptions {
  CliCommand command = CliCommand::kConvert;
  std::string amount;  // "-": one amount a line from standard input
  std::string from;
  std::string to;  // empty when not given
  // 2 decimals, as the window's rounding box checked; --precise: 4, as the box unchecked;
  // --legal: the sub-unit of the currency converted to.
  Rounding rounding = Rounding::kTwo;
  bool plain = false;  // machine number form instead of the locale's
  // --via: the decimals of the euro amount between two national currencies.
  std::optional<int> euro_step_decimals;
  TableOptions table;  // with CliCommand::kTable
  // Purchasing power: the amounts are of `year` (or of their record's year column) and are
  // turned into the money of `to_year` (by default the price series' last year).
  std::optional<int> year;
  std::optional<int> to_year;
  // Each answer written as soon as its line or record is read, for a program that waits for
  // it before writing the next; without it, only on a terminal.
  bool line_buffered = false;
  // --country: the series ("FR", "AT", "FI") of amounts whose currency names no country (the
  // euro, or none given); empty when not given.
  std::string country;
};

inline constexpr int kMinViaDecimals = 3;
inline constexpr int kMaxViaDecimals = 18;

// Either the options or the French reason the command line is refused.
struct ParsedArguments {
  std::optional<CliOptions> options;
  std::string error;
};

// Reads the arguments after the program name, with getopt_long: options may come anywhere;
// a long option takes its value as "--via=3" or as the next argument, and may be shortened
// while no other option begins the same way ("--prec"); "--" ends the options; a "-" followed
// by a digit, "." or "," is a negative amount, not an option. getopt_long keeps its place in
// globals, reset here at each call: call it from one thread at a time.
// --help and --version win over everything else that is well formed.
// With --column, the operands are FROM [TO] [FILE], or [TO] [FILE] with --currency-column or
// --year-column; an operand that could be either is TO when it is a currency code ("./FRF"
// names a file). With --year, FROM may be left out: the money of the year is meant.
ParsedArguments ParseArguments(std::span<const std::string_view> args);

}  // namespace kolvane
