#include "cli/arguments.h"

#include <charconv>
#include <vector>

#include "core/price_series.h"
#include "core/terminal_quote.h"
#include "core/text_conversion.h"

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

// A year written in four digits at most, without sign.
std::optional<int> YearOf(std::string_view text) {
  if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != text.npos) {
    return std::nullopt;
  }
  return WholeNumber(text);
}

bool IsCurrencyCode(std::string_view text) { return FindCurrencyOrEuro(text) != nullptr; }

// What the options met so far ask for.
struct ArgumentState {
  CliOptions options;
  bool help = false, version = false, list = false, precise = false, legal = false;
  std::optional<CliColumn> column;
  bool delimiter_given = false, tsv = false;
  std::string_view table_only;  // the first option of the table mode met
};

// One option: its names, the value it takes (what it must be, in French; empty for none),
// whether it serves only with --column, and how it is stored (false: the value does not fit).
struct OptionRule {
  std::string_view name;
  std::string_view short_name;
  std::string_view value_wanted;
  bool table_only;
  bool (*store)(ArgumentState& state, std::string_view value);
};

constexpr std::string_view kColumnWanted =
    "un numéro de champ (à partir de 1) ou un nom de colonne";
constexpr std::string_view kYearWanted = "une année en chiffres, comme 1985";

constexpr OptionRule kOptionRules[] = {
    {"--help", "-h", {}, false, [](ArgumentState& s, std::string_view) { return s.help = true; }},
    {"--version",
     "-V",
     {},
     false,
     [](ArgumentState& s, std::string_view) { return s.version = true; }},
    {"--list", {}, {}, false, [](ArgumentState& s, std::string_view) { return s.list = true; }},
    {"--precise",
     {},
     {},
     false,
     [](ArgumentState& s, std::string_view) { return s.precise = true; }},
    {"--legal", {}, {}, false, [](ArgumentState& s, std::string_view) { return s.legal = true; }},
    {"--plain",
     {},
     {},
     false,
     [](ArgumentState& s, std::string_view) { return s.options.plain = true; }},
    {"--line-buffered",
     {},
     {},
     false,
     [](ArgumentState& s, std::string_view) { return s.options.line_buffered = true; }},
    {"--via",
     {},
     "un nombre de décimales de 3 à 18",
     false,
     [](ArgumentState& s, std::string_view value) {
       const std::optional<int> decimals = WholeNumber(value);
       if (!decimals || *decimals < kMinViaDecimals || *decimals > kMaxViaDecimals) return false;
       s.options.euro_step_decimals = decimals;
       return true;
     }},
    {"--column",
     {},
     kColumnWanted,
     false,
     [](ArgumentState& s, std::string_view value) {
       return (s.column = ColumnOf(value)) != std::nullopt;
     }},
    {"--currency-column",
     {},
     kColumnWanted,
     true,
     [](ArgumentState& s, std::string_view value) {
       return (s.options.table.currency_column = ColumnOf(value)) != std::nullopt;
     }},
    {"--year-column",
     {},
     kColumnWanted,
     true,
     [](ArgumentState& s, std::string_view value) {
       return (s.options.table.year_column = ColumnOf(value)) != std::nullopt;
     }},
    {"--delimiter",
     {},
     "un seul caractère ASCII autre qu'un guillemet ou un saut de ligne",
     true,
     [](ArgumentState& s, std::string_view value) {
       const std::optional<char> delimiter = DelimiterOf(value);
       if (!delimiter) return false;
       s.options.table.delimiter = *delimiter;
       return s.delimiter_given = true;
     }},
    {"--tsv", {}, {}, true, [](ArgumentState& s, std::string_view) { return s.tsv = true; }},
    {"--header",
     {},
     {},
     true,
     [](ArgumentState& s, std::string_view) { return s.options.table.header = true; }},
    {"--append",
     {},
     {},
     true,
     [](ArgumentState& s, std::string_view) { return s.options.table.append = true; }},
    {"--group",
     {},
     {},
     true,
     [](ArgumentState& s, std::string_view) { return s.options.table.group = true; }},
    {"--year",
     {},
     kYearWanted,
     false,
     [](ArgumentState& s, std::string_view value) {
       return (s.options.year = YearOf(value)) != std::nullopt;
     }},
    {"--to-year",
     {},
     kYearWanted,
     false,
     [](ArgumentState& s, std::string_view value) {
       return (s.options.to_year = YearOf(value)) != std::nullopt;
     }},
    {"--country",
     {},
     "un code de pays : FR, AT ou FI",
     false,
     [](ArgumentState& s, std::string_view value) {
       const PriceSeries* series = SeriesOfCountry(value);
       if (series) s.options.country = series->country_code;
       return series != nullptr;
     }},
};

// The rule of `arg`: its name or short name, or "--name=VALUE" for an option with a value.
const OptionRule* RuleOf(std::string_view arg) {
  for (const OptionRule& rule : kOptionRules) {
    if (arg == rule.name || (!rule.short_name.empty() && arg == rule.short_name)) return &rule;
    if (!rule.value_wanted.empty() && arg.size() > rule.name.size() && arg.starts_with(rule.name) &&
        arg[rule.name.size()] == '=') {
      return &rule;
    }
  }
  return nullptr;
}

// Stores the option at args[i], stepping over its value when it is the next argument; the
// French reason when it does not read.
std::optional<std::string> StoreOption(ArgumentState& state, std::span<const std::string_view> args,
                                       std::size_t& i) {
  const std::string_view arg = args[i];
  const OptionRule* rule = RuleOf(arg);
  if (!rule) return "option inconnue : " + QuotedForTerminal(arg);
  std::string_view value;
  if (!rule->value_wanted.empty()) {
    if (arg != rule->name) {
      value = arg.substr(rule->name.size() + 1);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      return std::string(rule->name) + " attend " + std::string(rule->value_wanted);
    }
  }
  if (!rule->store(state, value)) {
    return std::string(rule->name) + " attend " + std::string(rule->value_wanted) + ", pas " +
           QuotedForTerminal(value);
  }
  if (rule->table_only && state.table_only.empty()) state.table_only = rule->name;
  return std::nullopt;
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
  std::vector<std::string_view> positional;
  bool options_ended = false;

  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    if (options_ended || arg == "-" || arg.empty() || arg[0] != '-' ||
        LooksLikeNegativeAmount(arg)) {
      positional.push_back(arg);
    } else if (arg == "--") {
      options_ended = true;
    } else if (std::optional<std::string> problem = StoreOption(state, args, i)) {
      return Refuse(std::move(*problem));
    }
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
    if (!positional.empty() || state.column || !state.table_only.empty() || options.year ||
        options.to_year || !options.country.empty()) {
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
  if (!state.table_only.empty()) {
    return Refuse(std::string(state.table_only) + " ne sert qu'avec --column");
  }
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
