#include "cli/arguments.h"

#include <getopt.h>

#include <charconv>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "core/money_table.h"
#include "core/price_series.h"
#include "core/terminal_quote.h"
#include "core/text_conversion.h"
#include "core/year_text.h"

namespace kolvane {
namespace {

ParsedArguments Refuse(std::string reason) { return {std::nullopt, std::move(reason)}; }

bool LooksLikeNegativeAmount(std::string_view arg) {
  if (arg.size() < 2 || arg[0] != '-') return false;
  const char c = arg[1];
  return IsDigit(c) || c == '.' || c == ',';
}

std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// A field number from 1, or any other non-empty text as a header name.
std::optional<CliColumn> ColumnOf(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text.find_first_not_of("0123456789") != std::string_view::npos) {
    return CliColumn{0, std::string(text)};
  }
  std::optional<int> number = WholeNumber(text);
  if (!number || *number < 1) return std::nullopt;
  return CliColumn{*number, {}};
}

// One byte that is neither a quote nor a line break; "\t" stands for a tab.
std::optional<char> DelimiterOf(std::string_view text) {
  if (text == "\\t") return '\t';
  if (text.size() != 1 || text[0] == '"' || text[0] == '\n' || text[0] == '\r' ||
      static_cast<unsigned char>(text[0]) >= 0x80) {
    return std::nullopt;
  }
  return text[0];
}

// A currency code, or a money's own name ("ancien-FRF"): an operand that names a money, not
// a file.
bool IsCurrencyCode(std::string_view text) {
  return FindCurrencyOrEuro(text) != nullptr || !CountryOfMoney(text).empty();
}

// What the options met so far ask for.
struct ArgumentState {
  CliOptions options;
  bool help = false, version = false, list = false, precise = false, legal = false;
  std::optional<CliColumn> column;
  bool delimiter_given = false, tsv = false;
};

// One option: its long name (without "--"), its letter (0 for none), the value it takes (what
// it must be, in French; empty for none), whether it serves only with --column, and how it is
// stored (false: the value does not fit).
struct OptionRule {
  const char* name;
  char letter;
  std::string_view value_wanted;
  bool table_only;
  bool (*store)(ArgumentState& state, std::string_view value);
};

constexpr std::string_view kColumnWanted =
    "un numéro de champ (à partir de 1) ou un nom de colonne";
constexpr std::string_view kYearWanted = "une année en chiffres, comme 1985";
// Followed by the codes of the countries that have a price series.
constexpr std::string_view kCountryWanted = "un code de pays :";

constexpr OptionRule kOptionRules[] = {
    {"help", 'h', {}, false, [](ArgumentState& s, std::string_view) { return s.help = true; }},
    {"version",
     'V',
     {},
     false,
     [](ArgumentState& s, std::string_view) { return s.version = true; }},
    {"list", 0, {}, false, [](ArgumentState& s, std::string_view) { return s.list = true; }},
    {"precise", 0, {}, false, [](ArgumentState& s, std::string_view) { return s.precise = true; }},
    {"legal", 0, {}, false, [](ArgumentState& s, std::string_view) { return s.legal = true; }},
    {"plain",
     0,
     {},
     false,
     [](ArgumentState& s, std::string_view) { return s.options.plain = true; }},
    {"line-buffered",
     0,
     {},
     false,
     [](ArgumentState& s, std::string_view) { return s.options.line_buffered = true; }},
    {"via", 0, "un nombre de décimales de 3 à 18", false,
     [](ArgumentState& s, std::string_view value) {
       const std::optional<int> decimals = WholeNumber(value);
       if (!decimals || *decimals < kMinViaDecimals || *decimals > kMaxViaDecimals) return false;
       s.options.euro_step_decimals = decimals;
       return true;
     }},
    {"column", 0, kColumnWanted, false,
     [](ArgumentState& s, std::string_view value) {
       return (s.column = ColumnOf(value)) != std::nullopt;
     }},
    {"currency-column", 0, kColumnWanted, true,
     [](ArgumentState& s, std::string_view value) {
       return (s.options.table.currency_column = ColumnOf(value)) != std::nullopt;
     }},
    {"year-column", 0, kColumnWanted, true,
     [](ArgumentState& s, std::string_view value) {
       return (s.options.table.year_column = ColumnOf(value)) != std::nullopt;
     }},
    {"delimiter", 0, "un seul caractère ASCII autre qu'un guillemet ou un saut de ligne", true,
     [](ArgumentState& s, std::string_view value) {
       const std::optional<char> delimiter = DelimiterOf(value);
       if (!delimiter) return false;
       s.options.table.delimiter = *delimiter;
       return s.delimiter_given = true;
     }},
    {"tsv", 0, {}, true, [](ArgumentState& s, std::string_view) { return s.tsv = true; }},
    {"header",
     0,
     {},
     true,
     [](ArgumentState& s, std::string_view) { return s.options.table.header = true; }},
    {"append",
     0,
     {},
     true,
     [](ArgumentState& s, std::string_view) { return s.options.table.append = true; }},
    {"group",
     0,
     {},
     true,
     [](ArgumentState& s, std::string_view) { return s.options.table.group = true; }},
    {"year", 0, kYearWanted, false,
     [](ArgumentState& s, std::string_view value) {
       return (s.options.year = ReadYear(value)) != std::nullopt;
     }},
    {"to-year", 0, kYearWanted, false,
     [](ArgumentState& s, std::string_view value) {
       return (s.options.to_year = ReadYear(value)) != std::nullopt;
     }},
    {"country", 0, kCountryWanted, false,
     [](ArgumentState& s, std::string_view value) {
       const PriceSeries* series = SeriesOfCountry(value);
       if (series) s.options.country = series->country_code;
       return series != nullptr;
     }},
};

std::string LongName(const OptionRule& rule) { return std::string("--") + rule.name; }

// getopt_long answers kOptionRules[i], met by its long name, with kRuleCode + i, and by its
// letter with the letter.
constexpr int kRuleCode = 256;

const OptionRule& RuleOfCode(int code) {
  if (code >= kRuleCode) return kOptionRules[code - kRuleCode];
  for (const OptionRule& rule : kOptionRules) {
    if (rule.letter == code) return rule;
  }
  std::abort();  // getopt_long answers only the letters it was given
}

// getopt_long's view of kOptionRules: the long options, ended by a zero row.
const option* LongOptions() {
  static const std::vector<option> options = [] {
    std::vector<option> all;
    for (std::size_t i = 0; i < std::size(kOptionRules); ++i) {
      const OptionRule& rule = kOptionRules[i];
      all.push_back({rule.name, rule.value_wanted.empty() ? no_argument : required_argument,
                     nullptr, kRuleCode + static_cast<int>(i)});
    }
    all.push_back({nullptr, 0, nullptr, 0});
    return all;
  }();
  return options.data();
}

// "-": every operand answered in its place (code 1), so that options come anywhere even under
// POSIXLY_CORRECT; ":": a missing value answered apart from an unknown option; the letters.
const char* ShortOptions() {
  static const std::string letters = [] {
    std::string all = "-:";
    for (const OptionRule& rule : kOptionRules) {
      if (rule.letter != 0) all += rule.letter;
    }
    return all;
  }();
  return letters.c_str();
}

// The arguments as getopt_long reads them: a program name, then each argument copied as a C
// string. A negative amount is given without its "-", so that getopt_long takes it for an
// operand; Original gives back each argument whole.
class GetoptArguments {
 public:
  explicit GetoptArguments(std::span<const std::string_view> args) : args_(args) {
    copies_.emplace_back("kolvane-convert");
    for (std::string_view arg : args) copies_.emplace_back(arg);
    for (std::size_t i = 0; i < copies_.size(); ++i) {
      const bool negative = i > 0 && LooksLikeNegativeAmount(args_[i - 1]);
      starts_.push_back(copies_[i].data() + (negative ? 1 : 0));
    }
    argv_ = starts_;
    argv_.push_back(nullptr);
  }

  int Count() const { return static_cast<int>(starts_.size()); }
  char** Argv() { return argv_.data(); }

  // The argument whose copy `text` is, or the part of it from `text` on ("--via=3" gives "3"
  // for the text after "="), with every byte of the argument, NULs included.
  std::string_view Original(const char* text) const {
    for (std::size_t i = 1; i < copies_.size(); ++i) {
      if (text == starts_[i]) return args_[i - 1];
      const char* first = copies_[i].data();
      if (text >= first && text <= first + copies_[i].size()) {
        return args_[i - 1].substr(static_cast<std::size_t>(text - first));
      }
    }
    return {};
  }

 private:
  std::span<const std::string_view> args_;
  std::vector<std::string> copies_;
  std::vector<char*> starts_;  // where getopt_long reads each argument
  std::vector<char*> argv_;    // starts_ and a null, in the order getopt_long leaves them
};

// The long options whose name begins with `given` (the text between "--" and any "=").
std::vector<std::string> LongNamesBeginningWith(std::string_view given) {
  std::vector<std::string> names;
  for (const OptionRule& rule : kOptionRules) {
    if (std::string_view(rule.name).starts_with(given)) names.push_back(LongName(rule));
  }
  return names;
}

// "--a, --b ou --c".
std::string ListInFrench(const std::vector<std::string>& names) {
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) list += i + 1 == names.size() ? " ou " : ", ";
    list += names[i];
  }
  return list;
}

// What `rule`'s value must be, in French: for --country, the codes of every price series.
std::string ValueWanted(const OptionRule& rule) {
  if (rule.value_wanted != kCountryWanted) return std::string(rule.value_wanted);
  std::vector<std::string> codes;
  for (const PriceSeries& series : AllPriceSeries()) codes.emplace_back(series.country_code);
  return std::string(kCountryWanted) + " " + ListInFrench(codes);
}

// The French reason of getopt_long's refusal `code` ('?' or ':'), once it has answered it.
std::string RefusalOfGetopt(int code, const GetoptArguments& command_line, char** argv) {
  if (code == ':') {
    const OptionRule& rule = RuleOfCode(optopt);
    return LongName(rule) + " attend " + ValueWanted(rule);
  }
  // An unknown letter (one past 0x7F comes back negative, as a char).
  if (optopt != 0 && optopt < kRuleCode) {
    return "option inconnue : " + QuotedForTerminal(std::string{'-', static_cast<char>(optopt)});
  }
  // A long option, whole: unknown, ambiguous, or given a value it takes none of.
  const std::string_view arg = command_line.Original(argv[optind - 1]);
  if (optopt == 0) {
    const std::string_view given = arg.substr(2, arg.find('=') - 2);
    const std::vector<std::string> names = LongNamesBeginningWith(given);
    if (!given.empty() && names.size() > 1) {
      return "option ambiguë : " + QuotedForTerminal(arg) + " (" + ListInFrench(names) + ")";
    }
  }
  return "option inconnue : " + QuotedForTerminal(arg);
}

// Stores `rule`'s option with `value` (empty for one that takes none); the French reason when
// the value does not fit.
std::optional<std::string> StoreOption(ArgumentState& state, const OptionRule& rule,
                                       std::string_view value) {
  if (rule.store(state, value)) return std::nullopt;
  return LongName(rule) + " attend " + ValueWanted(rule) + ", pas " +
         QuotedForTerminal(value);
}

// The checks and operands of the table mode: FROM [TO] [FILE], without FROM when each
// record names its currency or its year, or when --year makes it the year's money.
ParsedArguments TableArguments(CliOptions options, const CliColumn& column, bool tsv,
                               bool delimiter_given, std::span<const std::string_view> operands) {
  TableOptions& table = options.table;
  table.column = column;
  const bool by_record = table.currency_column || table.year_column;
  for (const std::optional<CliColumn>* other : {&table.currency_column, &table.year_column}) {
    if (!*other) continue;
    if (!table.header && (column.number == 0 || (*other)->number == 0)) {
      return Refuse("un nom de colonne demande --header");
    }
    if (**other == column) {
      return Refuse(
          std::string(other == &table.year_column ? "--year-column" : "--currency-column") +
          " et --column désignent le même champ");
    }
  }
  if (!table.header && column.number == 0) return Refuse("un nom de colonne demande --header");
  if (table.currency_column && table.year_column && *table.currency_column == *table.year_column) {
    return Refuse("--currency-column et --year-column désignent le même champ");
  }
  if (tsv && delimiter_given) return Refuse("--tsv et --delimiter ne vont pas ensemble");
  if (tsv) table.delimiter = '\t';
  if (table.group && options.plain) return Refuse("--group et --plain ne vont pas ensemble");

  const bool from_optional = options.year && (operands.empty() || !IsCurrencyCode(operands[0]));
  if (!by_record && !from_optional) {
    if (operands.empty()) return Refuse("il manque la monnaie de départ");
    options.from = operands.front();
    operands = operands.subspan(1);
  }
  if (operands.size() > 2) return Refuse("argument en trop : " + QuotedForTerminal(operands[2]));
  if (operands.size() == 2 || (operands.size() == 1 && IsCurrencyCode(operands[0]))) {
    options.to = operands.front();
    operands = operands.subspan(1);
  }
  if (!operands.empty()) table.file = operands.front();
  options.command = CliCommand::kTable;
  return {std::move(options), {}};
}

// The options of purchasing power that do not go together.
std::optional<std::string> YearProblem(const CliOptions& options) {
  const bool by_year = options.year || options.table.year_column;
  if (options.year && options.table.year_column) {
    return "--year et --year-column ne vont pas ensemble";
  }
  if (options.to_year && !by_year) return "--to-year ne sert qu'avec --year ou --year-column";
  if (!options.country.empty() && !by_year) {
    return "--country ne sert qu'avec --year ou --year-column";
  }
  if (options.euro_step_decimals && by_year)
    return "--via ne sert pas avec --year ni --year-column";
  return std::nullopt;
}

}  // namespace

ParsedArguments ParseArguments(std::span<const std::string_view> args) {
  ArgumentState state;
  CliOptions& options = state.options;
  const OptionRule* table_only = nullptr;  // the first option of the table mode met
  std::vector<std::string_view> positional;

  GetoptArguments command_line(args);
  char** argv = command_line.Argv();
  opterr = 0;  // the refusals are worded here, in French
  optind = 0;  // a whole new scan: getopt_long keeps its place between calls
  for (int code; (code = getopt_long(command_line.Count(), argv, ShortOptions(), LongOptions(),
                                     nullptr)) != -1;) {
    if (code == 1) {
      positional.push_back(command_line.Original(optarg));
      continue;
    }
    if (code == '?' || code == ':') return Refuse(RefusalOfGetopt(code, command_line, argv));
    const OptionRule& rule = RuleOfCode(code);
    const std::string_view value =
        rule.value_wanted.empty() ? std::string_view() : command_line.Original(optarg);
    if (std::optional<std::string> problem = StoreOption(state, rule, value)) {
      return Refuse(std::move(*problem));
    }
    if (rule.table_only && !table_only) table_only = &rule;
  }
  // What follows "--".
  for (int i = optind; i < command_line.Count(); ++i) {
    positional.push_back(command_line.Original(argv[i]));
  }

  if (state.help) {
    options.command = CliCommand::kHelp;
    return {options, {}};
  }
  if (state.version) {
    options.command = CliCommand::kVersion;
    return {options, {}};
  }
  if (state.precise && state.legal) return Refuse("--precise et --legal ne vont pas ensemble");
  if (state.precise) options.rounding = Rounding::kFour;
  if (state.legal) options.rounding = Rounding::kSubunit;
  if (state.list) {
    if (!positional.empty() || state.column || table_only || options.year || options.to_year ||
        !options.country.empty()) {
      return Refuse("--list ne prend pas d'autre argument");
    }
    options.command = CliCommand::kList;
    return {options, {}};
  }
  if (std::optional<std::string> problem = YearProblem(options)) return Refuse(*problem);
  if (state.column) {
    return TableArguments(std::move(options), *state.column, state.tsv, state.delimiter_given,
                          positional);
  }
  if (table_only) return Refuse(LongName(*table_only) + " ne sert qu'avec --column");
  // With --year the amount alone will do: its currency is the money of its year.
  const std::size_t least = options.year ? 1 : 2;
  if (positional.size() < least) {
    return Refuse(options.year ? "il manque le montant"
                               : "il manque le montant ou la monnaie de départ");
  }
  if (positional.size() > 3) {
    return Refuse("argument en trop : " + QuotedForTerminal(positional[3]));
  }
  options.amount = positional[0];
  if (positional.size() >= 2) options.from = positional[1];
  if (positional.size() == 3) options.to = positional[2];
  return {options, {}};
}

}  // namespace kolvane
