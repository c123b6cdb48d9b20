/*
 * Converts a table field's amount with one AmountConverter for each source currency, each built
 * when that currency first appears and then reused.
 */
#include "cli/field_amount.h"

namespace kolvane {

FieldAmountConverter::FieldAmountConverter(CurrencyOrEuro to, Rounding rounding,
                                           std::optional<int> via, const Separators& read,
                                           const Separators& write)
    : to_(to), rounding_(rounding), via_(via), read_(read), grouped_(write.thousands != U'\0') {}

FieldAmountConverter::~FieldAmountConverter() = default;

const AmountConverter& FieldAmountConverter::ConverterFrom(CurrencyOrEuro from) {
  const std::span<const Currency> all = AllCurrencies();
  // Slot 0 is the euro (a null from), and a table currency takes its index in AllCurrencies plus
  // one. For example, the table's third entry uses slot 3. at() throws past the 32 slots.
  const std::size_t slot = from ? static_cast<std::size_t>(from - all.data()) + 1 : 0;
  std::unique_ptr<AmountConverter>& converter = converters_.at(slot);
  // Built lazily, so only currencies actually met in the table cost a converter.
  if (!converter) converter = std::make_unique<AmountConverter>(from, to_, rounding_, via_, read_);
  return *converter;
}

ConvertedAmount FieldAmountConverter::Convert(std::string_view amount, CurrencyOrEuro from) {
  ConvertedAmount result = ConverterFrom(from).Convert(amount);
  if (result.ok && !grouped_ && read_.thousands != U'\0') {
    // The engine writes results grouped as it reads them; a table's results stay ungrouped.
    const std::string group = Utf8(read_.thousands);
    // Removes every occurrence of the read grouping separator's UTF-8 bytes. This happens only for
    // a successful result read grouped and written ungrouped.
    for (std::size_t at; (at = result.text.find(group)) != std::string::npos;) {
      result.text.erase(at, group.size());
    }
  }
  return result;
}

}  // namespace kolvane
