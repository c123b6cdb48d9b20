#include "cli/field_amount.h"

#include <algorithm>

namespace kolvane {

FieldAmountConverter::FieldAmountConverter(CliCurrency to, CliRounding rounding,
                                           std::optional<int> via, const Separators& read,
                                           const Separators& write)
    : to_(to),
      decimals_(ResultDecimals(rounding, to)),
      via_(via),
      read_(read),
      grouped_(write.thousands != U'\0') {}

FieldAmountConverter::~FieldAmountConverter() = default;

const LineConverter& FieldAmountConverter::ConverterFrom(CliCurrency from) {
  const std::span<const Currency> all = AllCurrencies();
  const std::size_t slot = from ? static_cast<std::size_t>(from - all.data()) + 1 : 0;
  std::unique_ptr<LineConverter>& converter = converters_.at(slot);
  if (!converter) converter = std::make_unique<LineConverter>(from, to_, decimals_, via_, read_);
  return *converter;
}

LineResult FieldAmountConverter::Convert(std::string_view amount, CliCurrency from) {
  LineResult result = ConverterFrom(from).Convert(amount);
  if (result.ok && !grouped_ && read_.thousands != U'\0') {
    // The line converter groups as it reads; a table's results stay ungrouped.
    const std::string group = Utf8(read_.thousands);
    for (std::size_t at; (at = result.text.find(group)) != std::string::npos;) {
      result.text.erase(at, group.size());
    }
  }
  return result;
}

}  // namespace kolvane
