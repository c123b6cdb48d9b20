/*
 * Hands out one TextConversion for each source currency, each made on first request and kept for
 * the object's lifetime, so that later fields reuse it.
 */
#include "cli/field_conversions.h"

namespace kolvane {

FieldConversions::FieldConversions(const Currency& to, Rounding rounding,
                                   std::optional<int> euro_step_decimals, const Separators& read,
                                   const Separators& write)
    : to_(to),
      rounding_(rounding),
      euro_step_decimals_(euro_step_decimals),
      read_(read),
      write_(write) {}

FieldConversions::~FieldConversions() = default;

const TextConversion& FieldConversions::From(const Currency& from) {
  const std::span<const Currency> all = AllCurrencies();
  // The euro takes slot 0 and a table currency its index plus one, so `from` must be the euro or
  // an element of AllCurrencies. at() throws beyond 32 slots.
  const std::size_t slot = from.IsEuro() ? 0 : static_cast<std::size_t>(&from - all.data()) + 1;
  std::unique_ptr<TextConversion>& conversion = conversions_.at(slot);
  if (!conversion) {
    conversion =
        std::make_unique<TextConversion>(from, to_, rounding_, euro_step_decimals_, read_, write_);
  }
  return *conversion;
}

}  // namespace kolvane
