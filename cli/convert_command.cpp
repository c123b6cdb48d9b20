/*
 * Runs the converter from its arguments to an exit status. A refused command line gets a usage
 * message on err and kExitUsage, and help, version and the list are written and finished.
 * Purchasing power goes to its own runner. Otherwise the source and target currencies are resolved
 * before the table or single-amount conversion runs.
 */
#include "cli/convert_command.h"

#include <string>

#include "cli/arguments.h"
#include "cli/currency_list.h"
#include "cli/line_conversion.h"
#include "cli/messages.h"
#include "cli/output_stream.h"
#include "cli/power_command.h"
#include "cli/power_messages.h"
#include "cli/power_plan.h"
#include "cli/table_file.h"
#include "core/terminal_quote.h"

namespace kolvane {
namespace {

// The machine form of --plain: "." as point, no grouping.
constexpr Separators kPlainSeparators{U'.', U'\0'};

}  // namespace

int RunConvertCommand(std::span<const std::string_view> args, const Separators& locale,
                      std::FILE* in, std::FILE* out, std::FILE* err) {
  ParsedArguments parsed = ParseArguments(args);
  if (!parsed.options) {
    Write(err, UsageErrorText(parsed.error));
    return kExitUsage;
  }
  const CliOptions& options = *parsed.options;
  // The machine separators of --plain replace the locale's for every output below, the currency
  // list included.
  const Separators seps = options.plain ? kPlainSeparators : locale;
  switch (options.command) {
    case CliCommand::kHelp:
      Write(out, HelpText());
      return Finish(out, err, kExitConverted);
    case CliCommand::kVersion:
      Write(out, VersionText());
      return Finish(out, err, kExitConverted);
    case CliCommand::kList:
      Write(out, CurrencyListText(seps) + "\n" + SeriesListText());
      return Finish(out, err, kExitConverted);
    case CliCommand::kConvert:
    case CliCommand::kTable:
      break;
  }
  if (AsksPurchasingPower(options)) return RunPurchasingPower(options, seps, in, out, err);

  // With a currency column, each record names its own source, so no FROM is looked up and `from`
  // stays null; this holds only in table mode.
  const bool by_record = options.command == CliCommand::kTable && options.table.currency_column;
  const Currency* from = by_record ? nullptr : FindCurrencyOrEuro(options.from);
  if (!from && !by_record) {
    Write(err, UsageErrorText("monnaie inconnue : " + QuotedForTerminal(options.from) +
                              " (voir --list)"));
    return kExitUsage;
  }
  const Currency* to = &EuroCurrency();
  if (!options.to.empty()) {
    to = FindCurrencyOrEuro(options.to);
    if (!to) {
      Write(err, UsageErrorText("monnaie inconnue : " + QuotedForTerminal(options.to) +
                                " (voir --list)"));
      return kExitUsage;
    }
  } else if (!by_record && from->IsEuro()) {
    Write(err, UsageErrorText("indiquez la monnaie d'arrivée après EUR"));
    return kExitUsage;
  }
  if (options.command == CliCommand::kTable) {
    return RunTable(options, from, *to, seps, in, out, err);
  }

  // `from` is never null here, since by_record needs table mode.
  return ConvertOperand(
      TextConversion(*from, *to, options.rounding, options.euro_step_decimals, seps), options, in,
      out, err);
}

}  // namespace kolvane
