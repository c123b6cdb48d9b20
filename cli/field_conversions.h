// The conversions of a table's amount fields, one for each source currency met: the one place
// where the table mode meets the conversion engine.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "core/text_conversion.h"

namespace kolvane {

class FieldConversions {
 public:
  // Amounts are read under `read` and written under `write`; results are in `to`, rounded
  // under `rounding`, through the euro rounded to `euro_step_decimals` where given.
  FieldConversions(const Currency& to, Rounding rounding, std::optional<int> euro_step_decimals,
                   const Separators& read, const Separators& write);
  ~FieldConversions();

  // The conversion from `from`, made the first time it is asked for.
  const TextConversion& From(const Currency& from);

 private:
  const Currency& to_;
  Rounding rounding_;
  std::optional<int> euro_step_decimals_;
  Separators read_, write_;
  // One conversion for each source met: the euro first, then the table in its order.
  std::array<std::unique_ptr<TextConversion>, 32> conversions_;
};

}  // namespace kolvane
