// The fast path of a conversion: a short plain amount ("1234.56", "-1 234 567,89") read,
// converted and written on machine integers, with no allocation. It gives exactly what the
// general path gives, and leaves every other text to it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/number_grammar.h"

namespace kolvane {

class FixedWidthConversion {
 public:
  // A conversion with no fixed-width form: every text is left to the general path (as when
  // the amount goes through the euro, which takes two roundings).
  FixedWidthConversion() = default;

  // Conversion by the one exact ratio to_rate / from_rate, rounded to `decimals`, of amounts
  // read under `read` and written under `write`.
  FixedWidthConversion(const DecimalNumber& from_rate, const DecimalNumber& to_rate, int decimals,
                       const Separators& read, const Separators& write);

  // Appends the result of `text` (digits grouped by three where the locale groups, a decimal
  // separator and its digits, an optional "-" first, no blank, no exponent, at most 18
  // digits) to `out`. False, with nothing appended, for any other text, or when the path has
  // no fixed-width form. With `amount` and `result`, also gives both as exact decimals.
  bool Convert(std::string_view text, std::string& out, DecimalNumber* amount = nullptr,
               DecimalNumber* result = nullptr) const;

 private:
  // A separator's UTF-8 bytes, compared in place.
  struct Encoded {
    char bytes[4] = {};
    std::size_t size = 0;

    explicit Encoded(char32_t c = U'\0');
    bool At(std::string_view text, std::size_t i) const;
  };

  std::size_t GroupAt(std::string_view text, std::size_t i) const;
  // The power of ten that scales an amount of `fraction` decimals to the result's units.
  int Shift(int fraction) const { return from_scale_ - to_scale_ - fraction + decimals_; }

  // The divisor of an amount with a given number of decimals (0 to 18), when it fits 64 bits:
  // divided by multiplication (libdivide's magic number and shift, kept here so that its
  // header stays in the source), the one division of every line being the costliest step.
  struct Divisor {
    std::uint64_t value = 0;  // 0 where it does not fit
    std::uint64_t magic = 0;
    std::uint8_t more = 0;
  };

  bool usable_ = false;
  bool space_groups_ =
      false;  // the locale groups with a space-like character: any of three is read
  Encoded read_group_, read_point_, write_group_, write_point_;
  std::uint64_t from_coefficient_ = 1;  // the rates as coefficient * 10^-scale
  std::uint64_t to_coefficient_ = 1;
  int from_scale_ = 0;
  int to_scale_ = 0;
  int decimals_ = 2;
  std::array<Divisor, 19> divisors_{};
};

}  // namespace kolvane
