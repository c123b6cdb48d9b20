// The conversion of one amount text, as kolvane-convert does it for each line, on any text and
// any pair of currencies. Where the text is a short plain decimal, the result must equal the
// exact reference computed here on 128-bit integers, independently of the engine's arithmetic.
#include <cstdlib>
#include <optional>
#include <string>

#include "cli/arguments.h"
#include "core/amount_text.h"
#include "core/currency_table.h"
#include "core/text_conversion.h"
#include "fuzz/fuzz_input.h"

using namespace kolvane;

namespace {

using Int = __int128;

// A rate as digits * 10^-scale.
struct Scaled {
  Int digits = 1;
  int scale = 0;
};

Scaled RateOf(const Currency& currency) {
  const DecimalNumber rate = RateDecimal(currency);  // the table's rate, as digits
  Scaled s{0, -rate.Exponent()};
  for (char d : rate.Digits()) s.digits = s.digits * 10 + (d - '0');
  for (; s.scale < 0; ++s.scale) s.digits *= 10;
  return s;
}

Int Power10(int n) {
  Int p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// numerator / denominator, rounded half away from zero (denominator > 0).
Int RoundedDivide(Int numerator, Int denominator) {
  const bool negative = numerator < 0;
  const Int magnitude = negative ? -numerator : numerator;
  const Int quotient = (magnitude + denominator / 2) / denominator;
  return negative ? -quotient : quotient;
}

// `amount` (digits * 10^-scale) * times / over, rounded to `decimals`, as digits * 10^-decimals.
Int Convert(Int amount, int scale, Scaled times, Scaled over, int decimals) {
  // amount * t * 10^(os - ts - scale + decimals) / o
  const int shift = over.scale - times.scale - scale + decimals;
  Int numerator = amount * times.digits;
  Int denominator = over.digits;
  if (shift >= 0) {
    numerator *= Power10(shift);
  } else {
    denominator *= Power10(-shift);
  }
  return RoundedDivide(numerator, denominator);
}

// The plain text of digits * 10^-decimals: "-12.30", "0.05", "7".
std::string PlainText(Int value, int decimals) {
  const bool negative = value < 0;
  if (negative) value = -value;
  const auto next_digit = [&value] {
    const char digit = static_cast<char>('0' + static_cast<int>(value % 10));
    value /= 10;
    return digit;
  };
  std::string text;  // last character first
  for (int i = 0; i < decimals; ++i) text.push_back(next_digit());
  if (decimals > 0) text.push_back('.');
  do {
    text.push_back(next_digit());
  } while (value != 0);
  const bool zero = text.find_first_not_of("0.") == std::string::npos;
  if (negative && !zero) text.push_back('-');
  return {text.rbegin(), text.rend()};
}

// The amount of a line made of an optional "-", up to 12 digits, and optionally "." and up
// to 6 digits; nullopt for any other line.
std::optional<std::pair<Int, int>> ShortPlainAmount(std::string_view text) {
  bool negative = false;
  if (!text.empty() && text[0] == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if (whole.empty() || whole.size() > 12 || fraction.size() > 6) return std::nullopt;
  if (point != std::string_view::npos && fraction.empty()) return std::nullopt;
  Int digits = 0;
  for (std::string_view part : {whole, fraction}) {
    for (char c : part) {
      if (c < '0' || c > '9') return std::nullopt;
      digits = digits * 10 + (c - '0');
    }
  }
  return std::pair{negative ? -digits : digits, static_cast<int>(fraction.size())};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  const auto currencies = AllCurrencies();
  const auto pick = [&](std::uint8_t byte) -> const Currency& {
    const std::size_t i = byte % (currencies.size() + 1);
    return i == currencies.size() ? EuroCurrency() : currencies[i];
  };
  const Currency& from = pick(input.Byte());
  const Currency& to = from.IsEuro() ? pick(input.Byte() % currencies.size()) : pick(input.Byte());
  const Rounding rounding = static_cast<Rounding>(input.Byte() % 3);
  const std::uint8_t via_byte = input.Byte();
  const std::optional<int> euro_step_decimals =
      via_byte < 128 ? std::nullopt : std::optional<int>(kMinViaDecimals + via_byte % 16);
  const bool plain = input.Byte() & 1;
  const Separators seps = plain ? Separators{U'.', U'\0'} : fuzz::SeparatorsOf(input.Byte());
  const int decimals = RoundingDecimals(rounding, to);
  const TextConversion conversion(from, to, rounding, euro_step_decimals, seps);

  const std::string_view text = input.Rest();
  std::string result;
  ConvertedAmount values;
  const AmountError error = conversion.Convert(text, result, values);
  const bool ok = error == AmountError::kNone;
  // A result has a text; a failure has none.
  if (ok == result.empty()) std::abort();
  // The text is the exact result, written.
  if (ok && result != WriteAmount(values.result, decimals, seps)) std::abort();
  if (!plain) return 0;

  const auto amount = ShortPlainAmount(text);
  if (!amount) return 0;
  // A result is never approximated, and there always is one.
  if (!ok) std::abort();
  // The reference's 128 bits hold an amount of d digits through the euro at `euro_step_decimals`
  // while d + euro_step_decimals stays within 28.
  int amount_digits = 0;
  for (Int rest = amount->first; rest != 0; rest /= 10) ++amount_digits;
  if (euro_step_decimals && amount_digits + *euro_step_decimals > 28) return 0;
  const Scaled euro, from_rate = RateOf(from), to_rate = RateOf(to);
  Int expected;
  if (euro_step_decimals && !from.IsEuro() && !to.IsEuro()) {
    const Int euros = Convert(amount->first, amount->second, euro, from_rate, *euro_step_decimals);
    expected = Convert(euros, *euro_step_decimals, to_rate, euro, decimals);
  } else {
    expected = Convert(amount->first, amount->second, to_rate, from_rate, decimals);
  }
  if (result != PlainText(expected, decimals)) std::abort();
  return 0;
}
