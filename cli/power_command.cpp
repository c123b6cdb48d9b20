/*
 * Runs the purchasing-power modes. The request is planned from the options, and a refused plan is
 * a usage error. Table mode then converts each record through RunTable; otherwise ConvertOperand
 * converts the operand or the stream of lines. Either way, one WorthNotice is shared by the whole
 * run.
 */
#include "cli/power_command.h"

#include <optional>
#include <string>

#include "cli/exit_status.h"
#include "cli/line_conversion.h"
#include "cli/messages.h"
#include "cli/output_stream.h"
#include "cli/power_amount.h"
#include "cli/power_plan.h"
#include "cli/table_file.h"

namespace kolvane {

int RunPurchasingPower(const CliOptions& options, const Separators& seps, std::FILE* in,
                       std::FILE* out, std::FILE* err) {
  std::string problem;
  const std::optional<PowerRequest> request = PlanPurchasingPower(options, problem);
  if (!request) {
    Write(err, UsageErrorText(problem));
    return kExitUsage;
  }
  WorthNotice notice(err);
  if (options.command == CliCommand::kTable) {
    // Table results get a thousands separator only with --group; otherwise U'\0' is used for the
    // thousands separator on output.
    const Separators write{seps.decimal, options.table.group ? seps.thousands : U'\0'};
    const PowerAmountConverter amounts(*request, seps, write, notice);
    // The amounts' money is the request's (named as on the command line), or each record's.
    const PowerTable power{amounts, options.year};
    return RunTable(options, nullptr, *request->to_money->currency, seps, in, out, err, &power);
  }
  const PowerAmountConverter amounts(*request, seps, seps, notice);
  // The operand and line modes take every amount in the single year --year and the money DE names.
  return ConvertOperand(YearAmountConverter(amounts, *options.year, options.from), options, in, out,
                        err);
}

}  // namespace kolvane
