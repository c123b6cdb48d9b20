// The exact conversion of amounts between two currencies (the euro or a row of the table),
// with decimal arithmetic throughout: the engine of the window and of kolvane-convert.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/currency_table.h"
#include "core/fixed_width_conversion.h"
#include "core/number_text.h"

namespace kolvane {

enum class Rounding {
  kTwo,      // 2 decimals
  kFour,     // 4 decimals
  kSubunit,  // the decimals of the sub-unit of the currency converted to (2 for the euro)
};

// The decimals of a result in `to` under `rounding`.
int RoundingDecimals(Rounding rounding, const Currency& to);

// How an amount goes from one currency to another.
struct ConversionPath {
  DecimalNumber from_rate;  // units of the amount's currency per euro
  DecimalNumber to_rate;    // units of the result's currency per euro
  int decimals = 2;         // of the result, rounded half away from zero (0 to 18)
  // When set, the amount is first turned into euros rounded half away from zero to this many
  // decimals (the law's path between two national currencies); else the one ratio is exact.
  std::optional<int> euro_step_decimals;

  // The path from `from` to `to`; `euro_step_decimals` only applies between two national
  // currencies, with the euro on either side the conversion is one exact ratio.
  static ConversionPath Between(const Currency& from, const Currency& to, Rounding rounding,
                                std::optional<int> euro_step_decimals);

  // amount * to_rate / from_rate along the path, exact for every amount; nullopt only when a
  // rate is zero.
  std::optional<DecimalNumber> Convert(const DecimalNumber& amount) const;
};

// Why an amount text has no result; each program words it for its users.
enum class AmountError {
  kNone,
  kNotANumber,        // the text is not a number under the separators read
  kBeyondExactRange,  // a rate of zero (no exact result exists), or beyond AmountLimits
};

// Bounds on the amounts a conversion takes: an amount read by the general path beyond them is
// refused (kBeyondExactRange) rather than converted. By default there is none.
struct AmountLimits {
  long most_integer_digits = std::numeric_limits<long>::max();  // |amount| < 10^this
  long most_decimals = std::numeric_limits<long>::max();

  bool Admit(const DecimalNumber& amount) const {
    return amount.IntegerDigits() <= most_integer_digits && -amount.Exponent() <= most_decimals;
  }
};

// An amount and its result as exact decimals, for a caller that puts its own bounds on them.
struct ConvertedAmount {
  DecimalNumber amount;
  DecimalNumber result;
};

// The conversion of amount texts along one path: read with grouping (ReadAmount) under
// `read`, converted exactly, written with exactly the result's decimals (WriteAmount) under
// `write` (by default `read`). Short plain amounts take a fixed-width path that gives the
// same results. The one conversion of both programs: kolvane-convert between two rows of the
// table, the window at the rate it holds.
class TextConversion {
 public:
  TextConversion(const Currency& from, const Currency& to, Rounding rounding,
                 std::optional<int> euro_step_decimals, const Separators& read);
  TextConversion(const Currency& from, const Currency& to, Rounding rounding,
                 std::optional<int> euro_step_decimals, const Separators& read,
                 const Separators& write);
  TextConversion(const ConversionPath& path, const Separators& read, const Separators& write);
  // The same, refusing amounts beyond `limits`; the fixed-width path takes only amounts within
  // them (at most 18 digits, so any limits of 18 integer digits and 18 decimals or more).
  TextConversion(const ConversionPath& path, const Separators& read, const Separators& write,
                 const AmountLimits& limits);

  // Appends the result of `text` to `out` and returns AmountError::kNone, or appends nothing
  // and returns why there is none. The text is read once; the result is never approximated.
  AmountError Convert(std::string_view text, std::string& out) const;
  // The same, also giving the amount and the result as exact decimals (`values` is left as
  // it was on a failure).
  AmountError Convert(std::string_view text, std::string& out, ConvertedAmount& values) const;

 private:
  AmountError Convert(std::string_view text, std::string& out, ConvertedAmount* values) const;

  ConversionPath path_;
  Separators read_, write_;
  AmountLimits limits_;
  FixedWidthConversion fixed_;
};

}  // namespace kolvane
