#include "core/fixed_width_conversion.h"

#include <libdivide.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace kolvane {
namespace {

constexpr int kMaxDigits = 18;  // an amount below 10^18: its product with a rate fits Wide

// 10^n for n from 0 to 19.
std::uint64_t PowerOfTen(int n) {
  static constexpr auto kPowers = [] {
    std::array<std::uint64_t, 20> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
  }();
  return kPowers[static_cast<std::size_t>(n)];
}

// A rate as coefficient * 10^-scale, the coefficient below 10^18 and the scale 0 to 18.
bool Coefficient(const DecimalNumber& rate, std::uint64_t& coefficient, int& scale) {
  const long zeros = std::max(0, rate.Exponent());
  if (rate.IsZero() || rate.IsNegative() || static_cast<long>(rate.Digits().size()) + zeros > 18 ||
      rate.Exponent() < -18) {
    return false;
  }
  coefficient = 0;
  for (const char c : rate.Digits()) {
    coefficient = coefficient * 10 + static_cast<unsigned>(c - '0');
  }
  coefficient *= PowerOfTen(static_cast<int>(zeros));
  scale = std::max(0, -rate.Exponent());
  return true;
}

// The decimal digits of `value`, two at a time from the right, ending just before `end`;
// returns where they start.
char* DigitsBefore(std::uint64_t value, char* end) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  while (value >= 100) {
    const std::size_t pair = static_cast<std::size_t>(value % 100) * 2;
    value /= 100;
    *--end = kPairs[pair + 1];
    *--end = kPairs[pair];
  }
  if (value >= 10) {
    *--end = kPairs[value * 2 + 1];
    *--end = kPairs[value * 2];
  } else {
    *--end = static_cast<char>('0' + value);
  }
  return end;
}

// The decimal digits of `units`, ending just before `end`; returns where they start.
char* DigitsBefore(Wide units, char* end) {
  if ((units >> 64) == 0) return DigitsBefore(static_cast<std::uint64_t>(units), end);
  // Past 2^64, the last 19 digits with their zeros, then those above them.
  constexpr std::uint64_t k19 = 10'000'000'000'000'000'000ULL;
  char* const low_start = end - 19;
  char* start = DigitsBefore(static_cast<std::uint64_t>(units % k19), end);
  while (start > low_start) *--start = '0';
  return DigitsBefore(units / k19, start);
}

// (negative ? -1 : 1) * units * 10^-decimals as an exact decimal.
DecimalNumber DecimalOfUnits(Wide units, int decimals, bool negative) {
  char digits[40];
  char* const end = digits + sizeof digits;
  return DecimalNumber::FromDigits(negative, std::string(DigitsBefore(units, end), end), -decimals);
}

// Appends `units` * 10^-decimals, its integer digits grouped by `group`. The pieces are
// copied in fixed-size moves, which the compiler makes plain stores, into buffers with room
// past every piece; only the bytes that belong to the result are kept.
template <typename Encoded>
void AppendFixed(Wide units, int decimals, bool negative, const Encoded& group,
                 const Encoded& point, std::string& out) {
  constexpr std::size_t kMove = 32;  // more than a piece: up to 3 digits, 4 bytes, 18 decimals
  char digits[64 + kMove];
  char* const end = digits + 64;  // at most 39 digits, or 19 zeros and a digit
  char* start = DigitsBefore(units, end);
  // Zeros first so that there is an integer digit and every decimal: 5 cents is "0.05".
  const auto places = static_cast<std::size_t>(decimals);
  while (static_cast<std::size_t>(end - start) < places + 1) *--start = '0';
  const std::size_t integer = static_cast<std::size_t>(end - start) - places;
  const std::size_t groups = (integer - 1) / 3;
  const std::size_t first = integer - groups * 3;  // 1 to 3 digits before the first group

  char text[1 + 39 + 13 * 4 + 4 + 18 + kMove];
  char* w = text;
  if (negative) *w++ = '-';
  std::memcpy(w, start, kMove);
  w += first;
  for (const char* d = start + first; d < start + integer; d += 3) {
    std::memcpy(w, group.bytes, sizeof group.bytes);
    w += group.size;
    std::memcpy(w, d, 4);
    w += 3;
  }
  if (places > 0) {
    std::memcpy(w, point.bytes, sizeof point.bytes);
    w += point.size;
    std::memcpy(w, start + integer, kMove);
    w += places;
  }
  out.append(text, w);
}

}  // namespace

FixedWidthConversion::Encoded::Encoded(char32_t c) {
  if (c == U'\0') return;
  const std::string text = Utf8(c);
  size = text.size();
  for (std::size_t i = 0; i < size; ++i) bytes[i] = text[i];
}

bool FixedWidthConversion::Encoded::At(std::string_view text, std::size_t i) const {
  if (size == 0 || text.size() - i < size) return false;
  for (std::size_t k = 0; k < size; ++k) {
    if (text[i + k] != bytes[k]) return false;
  }
  return true;
}

FixedWidthConversion::FixedWidthConversion(const DecimalNumber& from_rate,
                                           const DecimalNumber& to_rate, int decimals,
                                           const Separators& read, const Separators& write)
    : space_groups_(IsSpaceLike(read.thousands)),
      read_group_(read.thousands),
      read_point_(read.decimal),
      write_group_(write.thousands),
      write_point_(write.decimal),
      decimals_(decimals) {
  usable_ = decimals >= 0 && decimals <= 18 && read_point_.size > 0 &&
            Coefficient(from_rate, from_coefficient_, from_scale_) &&
            Coefficient(to_rate, to_coefficient_, to_scale_);
  if (!usable_) return;
  for (int fraction = 0; fraction < static_cast<int>(divisors_.size()); ++fraction) {
    const int shift = Shift(fraction);
    if (shift < -19) continue;  // Convert refuses these amounts before dividing
    const Wide den = static_cast<Wide>(from_coefficient_) * (shift < 0 ? PowerOfTen(-shift) : 1);
    if ((den >> 64) != 0) continue;
    const libdivide::libdivide_u64_t fast =
        libdivide::libdivide_u64_gen(static_cast<std::uint64_t>(den));
    divisors_[fraction] = {static_cast<std::uint64_t>(den), fast.magic, fast.more};
  }
}

std::size_t FixedWidthConversion::GroupAt(std::string_view text, std::size_t i) const {
  if (space_groups_) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const std::size_t left = text.size() - i;
    if (byte(0) == ' ') return 1;
    if (left >= 2 && byte(0) == 0xC2 && byte(1) == 0xA0) return 2;
    if (left >= 3 && byte(0) == 0xE2 && byte(1) == 0x80 && byte(2) == 0xAF) return 3;
    return 0;
  }
  return read_group_.At(text, i) ? read_group_.size : 0;
}

bool FixedWidthConversion::Convert(std::string_view text, std::string& out, DecimalNumber* amount,
                                   DecimalNumber* result) const {
  if (!usable_ || text.empty()) return false;
  std::size_t i = 0;
  const bool negative = text[0] == '-';
  if (negative) ++i;
  std::uint64_t coefficient = 0;
  int digits = 0, fraction = 0, run = 0;
  bool grouped = false;
  // The integer part: digits, and groups of three after a first one of one to three.
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      coefficient = coefficient * 10 + static_cast<unsigned>(c - '0');
      ++digits, ++run;
      continue;
    }
    const std::size_t group = GroupAt(text, i);
    if (group == 0) break;
    if (run == 0 || (grouped ? run != 3 : run > 3)) return false;
    if (i + group >= text.size() || !IsDigit(text[i + group])) return false;
    grouped = true;
    run = 0;
    i += group - 1;
  }
  if (grouped && run != 3) return false;
  if (i < text.size()) {
    if (!read_point_.At(text, i)) return false;
    for (i += read_point_.size; i < text.size(); ++i) {
      if (!IsDigit(text[i])) return false;
      coefficient = coefficient * 10 + static_cast<unsigned>(text[i] - '0');
      ++digits, ++fraction;
    }
  }
  if (digits == 0 || digits > kMaxDigits) return false;

  // result * 10^decimals = coefficient * to * 10^shift / from, rounded half away from zero.
  const int shift = Shift(fraction);
  if (shift > 19 || shift < -19) return false;
  // Below 10^18 each, the amount's and the rate's coefficients multiply within 2^128; the
  // power of ten may not, and then the general path takes the amount.
  Wide num = static_cast<Wide>(coefficient) * to_coefficient_;
  if (shift > 0) {
    const std::uint64_t power = PowerOfTen(shift);
    if (num > ~static_cast<Wide>(0) / power) return false;
    num *= power;
  }
  Wide den, quotient, remainder;
  const Divisor& divisor = divisors_[static_cast<std::size_t>(fraction)];
  if ((num >> 64) == 0 && divisor.value != 0) {
    const auto n = static_cast<std::uint64_t>(num);
    const libdivide::libdivide_u64_t fast{divisor.magic, divisor.more};
    const std::uint64_t q = libdivide::libdivide_u64_do(n, &fast);
    den = divisor.value, quotient = q, remainder = n - q * divisor.value;
  } else {
    den = static_cast<Wide>(from_coefficient_) * (shift < 0 ? PowerOfTen(-shift) : 1);
    quotient = num / den, remainder = num % den;
  }
  if (remainder >= den - remainder) ++quotient;
  AppendFixed(quotient, decimals_, negative && quotient != 0, write_group_, write_point_, out);
  if (amount) *amount = DecimalNumber::FromDigits(negative, std::to_string(coefficient), -fraction);
  if (result) *result = DecimalOfUnits(quotient, decimals_, negative);
  return true;
}

}  // namespace kolvane
