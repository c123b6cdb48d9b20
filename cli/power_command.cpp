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
#include "cli/table_messages.h"

namespace kolvane {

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

}  // namespace kolvane
