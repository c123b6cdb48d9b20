#include "cli/arguments.h"

#include <charconv>
#include <vector>

#include "cli/terminal_quote.h"
#include "core/text_conversion.h"

namespace kolvane {
namespace {

ParsedArguments Refuse(std::string reason) { return {std::nullopt, std::move(reason)}; }

bool LooksLikeNegativeAmount(std::string_view arg) {
  if (arg.size() < 2 || arg[0] != '-') return false;
  char c = arg[1];
  return (c >= '0' && c <= '9') || c == '.' || c == ',';
}

std::optional<int> ViaDecimals(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// "--name VALUE" or "--name=VALUE".
bool IsValueOption(std::string_view arg, std::string_view name) {
  return arg == name ||
         (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=');
}

// The value of the option at args[i], stepping over it when it is the next argument;
// nullopt when it is missing.
std::optional<std::string_view> OptionValue(std::span<const std::string_view> args, std::size_t& i,
                                            std::string_view name) {
  if (args[i] != name) return args[i].substr(name.size() + 1);
  if (i + 1 == args.size()) return std::nullopt;
  return args[++i];
}

// A field number from 1, or any other non-empty text as a header name.
std::optional<CliColumn> ColumnOf(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text.find_first_not_of("0123456789") != std::string_view::npos) {
    return CliColumn{0, std::string(text)};
  }
  int number = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (ec != std::errc() || end != text.data() + text.size() || number < 1) return std::nullopt;
  return CliColumn{number, {}};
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

bool IsCurrencyCode(std::string_view text) { return FindCurrencyOrEuro(text) != nullptr; }

// The checks and operands of the table mode: FROM [TO] [FILE], without FROM when each
// record names its currency.
ParsedArguments TableArguments(CliOptions options, const CliColumn& column, bool tsv,
                               bool delimiter_given, std::span<const std::string_view> operands) {
  TableOptions& table = options.table;
  table.column = column;
  const bool by_record = table.currency_column.has_value();
  if (!table.header && (column.number == 0 || (by_record && table.currency_column->number == 0))) {
    return Refuse("un nom de colonne demande --header");
  }
  if (by_record && *table.currency_column == column) {
    return Refuse("--column et --currency-column désignent le même champ");
  }
  if (tsv && delimiter_given) return Refuse("--tsv et --delimiter ne vont pas ensemble");
  if (tsv) table.delimiter = '\t';
  if (table.group && options.plain) return Refuse("--group et --plain ne vont pas ensemble");

  if (!by_record) {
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

}  // namespace

ParsedArguments ParseArguments(std::span<const std::string_view> args) {
  CliOptions options;
  bool help = false, version = false, list = false, precise = false, legal = false;
  std::vector<std::string_view> positional;
  bool options_ended = false;
  std::optional<CliColumn> column;
  TableOptions& table = options.table;
  bool delimiter_given = false, tsv = false;
  std::string_view table_only;  // the first option of the table mode met

  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    if (options_ended || arg == "-" || arg.empty() || arg[0] != '-' ||
        LooksLikeNegativeAmount(arg)) {
      positional.push_back(arg);
    } else if (arg == "--") {
      options_ended = true;
    } else if (arg == "--help" || arg == "-h") {
      help = true;
    } else if (arg == "--version" || arg == "-V") {
      version = true;
    } else if (arg == "--list") {
      list = true;
    } else if (arg == "--precise") {
      precise = true;
    } else if (arg == "--legal") {
      legal = true;
    } else if (arg == "--plain") {
      options.plain = true;
    } else if (IsValueOption(arg, "--column") || IsValueOption(arg, "--currency-column")) {
      const bool currency = arg.starts_with("--currency-column");
      const std::string_view name = currency ? "--currency-column" : "--column";
      std::optional<std::string_view> value = OptionValue(args, i, name);
      std::optional<CliColumn> parsed = value ? ColumnOf(*value) : std::nullopt;
      if (!parsed) {
        return Refuse(std::string(name) +
                      " attend un numéro de champ (à partir de 1) ou un nom de colonne" +
                      (value ? ", pas " + QuotedForTerminal(*value) : std::string()));
      }
      if (currency) {
        table.currency_column = parsed;
        if (table_only.empty()) table_only = "--currency-column";
      } else {
        column = parsed;
      }
    } else if (IsValueOption(arg, "--delimiter")) {
      std::optional<std::string_view> value = OptionValue(args, i, "--delimiter");
      std::optional<char> delimiter = value ? DelimiterOf(*value) : std::nullopt;
      if (!delimiter) {
        return Refuse(
            "--delimiter attend un seul caractère ASCII autre qu'un guillemet ou un saut de ligne" +
            (value ? ", pas " + QuotedForTerminal(*value) : std::string()));
      }
      table.delimiter = *delimiter;
      delimiter_given = true;
      if (table_only.empty()) table_only = "--delimiter";
    } else if (arg == "--tsv" || arg == "--header" || arg == "--append" || arg == "--group") {
      if (arg == "--tsv") tsv = true;
      if (arg == "--header") table.header = true;
      if (arg == "--append") table.append = true;
      if (arg == "--group") table.group = true;
      if (table_only.empty()) table_only = arg;
    } else if (arg == "--via" || arg.starts_with("--via=")) {
      std::string_view value;
      if (arg == "--via") {
        if (i + 1 == args.size()) return Refuse("l'option --via attend un nombre de décimales");
        value = args[++i];
      } else {
        value = arg.substr(6);
      }
      std::optional<int> decimals = ViaDecimals(value);
      if (!decimals || *decimals < kMinViaDecimals || *decimals > kMaxViaDecimals) {
        return Refuse("--via attend un nombre de décimales de 3 à 18, pas " +
                      QuotedForTerminal(value));
      }
      options.via = decimals;
    } else {
      return Refuse("option inconnue : " + QuotedForTerminal(arg));
    }
  }

  if (help) {
    options.command = CliCommand::kHelp;
    return {options, {}};
  }
  if (version) {
    options.command = CliCommand::kVersion;
    return {options, {}};
  }
  if (precise && legal) return Refuse("--precise et --legal ne vont pas ensemble");
  if (precise) options.rounding = Rounding::kFour;
  if (legal) options.rounding = Rounding::kSubunit;
  if (list) {
    if (!positional.empty() || column || !table_only.empty()) {
      return Refuse("--list ne prend pas d'autre argument");
    }
    options.command = CliCommand::kList;
    return {options, {}};
  }
  if (column) return TableArguments(std::move(options), *column, tsv, delimiter_given, positional);
  if (!table_only.empty()) return Refuse(std::string(table_only) + " ne sert qu'avec --column");
  if (positional.size() < 2) return Refuse("il manque le montant ou la monnaie de départ");
  if (positional.size() > 3) {
    return Refuse("argument en trop : " + QuotedForTerminal(positional[3]));
  }
  options.amount = positional[0];
  options.from = positional[1];
  if (positional.size() == 3) options.to = positional[2];
  return {options, {}};
}

}  // namespace kolvane
