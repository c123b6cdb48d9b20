#include "cli/convert_command.h"

#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "cli/arguments.h"
#include "cli/currency_list.h"
#include "cli/line_source.h"
#include "cli/messages.h"
#include "cli/power_amount.h"
#include "cli/power_messages.h"
#include "cli/power_plan.h"
#include "cli/table_command.h"
#include "cli/table_messages.h"
#include "core/terminal_quote.h"

namespace kolvane {
namespace {

// The machine form of --plain: "." as point, no grouping.
constexpr Separators kPlainSeparators{U'.', U'\0'};

void Write(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

void Complain(std::FILE* err, std::string_view message) { Write(err, ErrorLineText(message)); }

int Finish(std::FILE* out, std::FILE* err, int status) {
  if (std::fflush(out) != 0 || std::ferror(out)) {
    Complain(err, "impossible d'écrire sur la sortie standard");
    return status == kExitUsage ? status : kExitBadLine;
  }
  return status;
}

// What the line modes need of a conversion's outcome: whether it converted, and in words why
// not.
bool Converted(AmountError error) { return error == AmountError::kNone; }
bool Converted(const PowerConverted& result) { return result.ok(); }
std::string Refusal(const TextConversion&, AmountError error, std::string_view text) {
  return RefusalText(error, text);
}
std::string Refusal(const YearAmountConverter& conversion, const PowerConverted& result,
                    std::string_view text) {
  return PowerRefusalText(result, text, conversion.code(), conversion.to_code());
}

// The table mode on its file, or on `in` for "-".
int RunTable(const CliOptions& options, const Currency* from, const Currency& to,
             const Separators& seps, std::FILE* in, std::FILE* out, std::FILE* err,
             const PowerTable* power = nullptr) {
  const std::string& path = options.table.file;
  std::FILE* file = in;
  if (path != "-") {
    file = std::fopen(path.c_str(), "rb");
    struct stat info {};
    // A folder opens, but does not read.
    if (file && fstat(fileno(file), &info) == 0 && S_ISDIR(info.st_mode)) {
      std::fclose(file);
      file = nullptr;
      errno = EISDIR;
    }
    if (!file) {
      Complain(err, OpenProblem(path, errno));
      return kExitUsage;
    }
  }
  const int status = ConvertTable(options, from, to, seps, file, out, err, power);
  if (file != in) std::fclose(file);
  return Finish(out, err, status);
}

// Converts `in` line by line with `conversion`, whose Convert(text, out) appends the result
// and returns the outcome, read once.
template <typename Conversion>
bool ConvertLines(const Conversion& conversion, bool line_buffered, std::FILE* in, std::FILE* out,
                  std::FILE* err) {
  // On a terminal, or when asked, each result is delivered as soon as its line is read;
  // elsewhere the input is read and the output written in large blocks.
  const bool interactive = line_buffered || isatty(fileno(out));
  bool all_converted = true;
  long long number = 0;
  constexpr std::size_t kBlock = 1 << 16;
  std::string block;
  block.reserve(kBlock + 256);
  // One thread reads and writes: stdio need not lock the streams on every call.
  __fsetlocking(in, FSETLOCKING_BYCALLER);
  __fsetlocking(out, FSETLOCKING_BYCALLER);
  const auto flush = [&] {
    Write(out, block);
    block.clear();
  };
  LineSource lines(in, interactive);
  for (std::string_view line; lines.Next(line);) {
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    const auto outcome = conversion.Convert(line, block);
    if (!Converted(outcome)) {
      all_converted = false;
      Complain(err, "ligne " + std::to_string(number) + " : " + Refusal(conversion, outcome, line));
    }
    block += '\n';
    if (interactive || block.size() >= kBlock) {
      flush();
      if (interactive) std::fflush(out);
      if (std::ferror(out)) break;  // nothing more can be delivered; Finish reports it
    }
  }
  flush();
  if (std::ferror(in)) {
    Complain(err,
             "lecture de l'entrée standard interrompue après la ligne " + std::to_string(number));
    all_converted = false;
  }
  return all_converted;
}

// One amount given on the command line, or "-" for one a line from `in`.
template <typename Conversion>
int ConvertOperand(const Conversion& conversion, const CliOptions& options, std::FILE* in,
                   std::FILE* out, std::FILE* err) {
  const std::string_view amount = options.amount;
  bool all_converted = true;
  if (amount == "-") {
    all_converted = ConvertLines(conversion, options.line_buffered, in, out, err);
  } else {
    std::string result;
    const auto outcome = conversion.Convert(amount, result);
    all_converted = Converted(outcome);
    Write(out, result + "\n");
    if (!all_converted) Complain(err, Refusal(conversion, outcome, amount));
  }
  return Finish(out, err, all_converted ? kExitConverted : kExitBadLine);
}

// The worth of the amounts of a year (or of each record's year) in the money of another.
int RunPurchasingPower(const CliOptions& options, const Separators& seps, std::FILE* in,
                       std::FILE* out, std::FILE* err) {
  std::string problem;
  const std::optional<PowerPlan> plan = PlanPurchasingPower(options, problem);
  if (!plan) {
    Write(err, UsageErrorText(problem));
    return kExitUsage;
  }
  RoughNotice notice(err);
  if (options.command == CliCommand::kTable) {
    const Separators write{seps.decimal, options.table.group ? seps.thousands : U'\0'};
    const PowerAmountConverter amounts(*plan->series, plan->to_year, plan->decimals, seps, write,
                                       notice);
    const Currency* from = options.from.empty() ? nullptr : FindCurrencyOrEuro(options.from);
    const PowerTable power{amounts, options.year};
    return RunTable(options, from, *plan->to, seps, in, out, err, &power);
  }
  const PowerAmountConverter amounts(*plan->series, plan->to_year, plan->decimals, seps, seps,
                                     notice);
  return ConvertOperand(YearAmountConverter(amounts, *options.year, options.from), options, in, out,
                        err);
}

}  // namespace

std::string RefusalText(AmountError error, std::string_view text) {
  switch (error) {
    case AmountError::kNone:
      break;
    case AmountError::kNotANumber:
      return QuotedForTerminal(text) + " n'est pas un montant";
    case AmountError::kBeyondExactRange:
      return QuotedForTerminal(text) + " est hors des limites du calcul exact";
  }
  return QuotedForTerminal(text) + " : aucune erreur";
}

int RunConvertCommand(std::span<const std::string_view> args, const Separators& locale,
                      std::FILE* in, std::FILE* out, std::FILE* err) {
  ParsedArguments parsed = ParseArguments(args);
  if (!parsed.options) {
    Write(err, UsageErrorText(parsed.error));
    return kExitUsage;
  }
  const CliOptions& options = *parsed.options;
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

  const bool by_record = options.command == CliCommand::kTable && options.table.currency_column;
  const Currency* from = by_record ? nullptr : FindCurrencyOrEuro(options.from);
  if (!from && !by_record) {
    Write(err, UsageErrorText("monnaie inconnue : " + QuotedForTerminal(options.from) +
                              " (voir --list)"));
    return kExitUsage;
  }
  const Currency* to = &Euro();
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

  return ConvertOperand(TextConversion(*from, *to, options.rounding, options.via, seps), options,
                        in, out, err);
}

}  // namespace kolvane
