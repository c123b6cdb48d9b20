// The conversion of the amount of one table field: the one place where the table mode meets
// the conversion engine.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "core/amount_converter.h"

namespace kolvane {

class FieldAmountConverter {
 public:
  // Amounts are read under `read` and written under `write`; results are in `to`, rounded
  // under `rounding`, through the euro rounded to `via` decimals where given.
  FieldAmountConverter(CurrencyOrEuro to, Rounding rounding, std::optional<int> via,
                       const Separators& read, const Separators& write);
  ~FieldAmountConverter();

  // `amount`, in `from`, converted: the result text, or the French reason there is none
  // (quoting the amount).
  ConvertedAmount Convert(std::string_view amount, CurrencyOrEuro from);

 private:
  const AmountConverter& ConverterFrom(CurrencyOrEuro from);

  CurrencyOrEuro to_;
  Rounding rounding_;
  std::optional<int> via_;
  Separators read_;
  bool grouped_;
  // One converter for each source met: the euro first, then the table in its order.
  std::array<std::unique_ptr<AmountConverter>, 32> converters_;
};

}  // namespace kolvane
