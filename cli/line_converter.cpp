/*
 * Resolves command-line currency codes, picks a result's decimals, and converts one amount text.
 * The text is read into an exact decimal, rescaled between the two rates with RoundedRatio, and
 * formatted back, and each failure becomes a French message quoting the text.
 */
#include "cli/line_converter.h"

#include "cli/amount_text.h"
#include "cli/terminal_quote.h"
#include "core/exact_rounding.h"

namespace kolvane {

std::optional<CliCurrency> FindCliCurrency(std::string_view code) {
  // Table codes are looked up first. If none matches, EUR in any letter case yields the euro as a
  // nullptr inside an engaged optional, which is distinct from nullopt (unknown code).
  if (const Currency* currency = FindCurrency(code)) return currency;
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  if (code.size() == 3 && lower(code[0]) == 'e' && lower(code[1]) == 'u' && lower(code[2]) == 'r') {
    return CliCurrency{nullptr};
  }
  return std::nullopt;
}

int ResultDecimals(CliRounding rounding, CliCurrency to) {
  switch (rounding) {
    case CliRounding::kFour:
      return 4;
    case CliRounding::kLegal:
      // Legal rounding follows the target's sub-unit: for example, a currency with 0 sub-unit
      // decimals gets 0, and the euro gets 2.
      return to ? to->subunit_decimals : 2;
    case CliRounding::kTwo:
      break;
  }
  // kTwo falls through to here, as would any value outside the enum.
  return 2;
}

LineConverter::LineConverter(CliCurrency from, CliCurrency to, int decimals, std::optional<int> via,
                             const Separators& seps)
    : from_rate_(from ? RateDecimal(*from) : DecimalOne()),
      to_rate_(to ? RateDecimal(*to) : DecimalOne()),
      decimals_(decimals),
      via_(from && to ? via : std::nullopt),
      seps_(seps) {}

std::optional<DecimalNumber> LineConverter::Exact(const DecimalNumber& amount) const {
  if (!via_) return RoundedRatio(amount, to_rate_, from_rate_, decimals_);
  // The law's path between two national currencies: to the euro, rounded, then onward.
  std::optional<DecimalNumber> euros = RoundedRatio(amount, DecimalOne(), from_rate_, *via_);
  // If the euro step goes beyond exact arithmetic, the whole conversion fails rather than being
  // approximated.
  if (!euros) return std::nullopt;
  return RoundedRatio(*euros, to_rate_, DecimalOne(), decimals_);
}

LineResult LineConverter::Convert(std::string_view text) const {
  std::optional<DecimalNumber> amount = ReadAmount(text, seps_);
  if (!amount) return {false, ConvertErrorMessage(TerminalExcerpt(text))};
  std::optional<DecimalNumber> result = Exact(*amount);
  // The text is known to be a number here, so this failure can only come from the exact
  // calculation.
  if (!result) return {false, QuotedForTerminal(text) + " est hors des limites du calcul exact"};
  return {true, FormatAmount(*result, decimals_, seps_)};
}

}  // namespace kolvane
