#include "cli/arguments.h"

#include <charconv>
#include <vector>

#include "cli/terminal_quote.h"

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

}  // namespace

ParsedArguments ParseArguments(std::span<const std::string_view> args) {
  CliOptions options;
  bool help = false, version = false, list = false, precise = false, legal = false;
  std::vector<std::string_view> positional;
  bool options_ended = false;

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
    if (!positional.empty()) return Refuse("--list ne prend pas d'autre argument");
    options.command = CliCommand::kList;
    return {options, {}};
  }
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
