// The conversion of the amount of one table field: the one place where the table mode meets
// the conversion engine.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "cli/arguments.h"
#include "cli/line_converter.h"

namespace kolvane {

class FieldAmountConverter {
 public:
  // Amounts are read under `read` and written under `write`; results are in `to`, rounded
  // under `rounding`, through the euro rounded to `via` decimals where given.
  FieldAmountConverter(CliCurrency to, CliRounding rounding, std::optional<int> via,
                       const Separators& read, const Separators& write);
  ~FieldAmountConverter();

  // `amount`, in `from`, converted: the result text, or the French reason there is none
  // (quoting the amount).
  LineResult Convert(std::string_view amount, CliCurrency from);

 private:
  const LineConverter& ConverterFrom(CliCurrency from);

  CliCurrency to_;
  int decimals_;
  std::optional<int> via_;
  Separators read_;
  bool grouped_;
  // One converter for each source met: the euro first, then the table in its order.
  std::array<std::unique_ptr<LineConverter>, 32> converters_;
};

}  // namespace kolvane
