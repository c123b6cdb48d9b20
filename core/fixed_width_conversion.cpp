#include "core/fixed_width_conversion.h"

#include <libdivide.h>

#include <algorithm>
#include <array>
#include <bit>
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

// "00" to "99": the digits of a number below 100, written two at a time.
constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The two digits of `value` (below 100) just before `end`.
void PairBefore(std::uint64_t value, char* end) { std::memcpy(end - 2, kPairs + value * 2, 2); }

// The four digits of `value` (below 10^4) just before `end`.
void FourBefore(std::uint64_t value, char* end) {
  const std::uint64_t high = value / 100;
  PairBefore(value - high * 100, end);
  PairBefore(high, end - 2);
}

// The decimal digits of `value`, four at a time from the right (each four split in two pairs
// apart from the next division), ending just before `end`; returns where they start.
inline char* DigitsBefore(std::uint64_t value, char* end) {
  for (; value >= 10000; end -= 4) {
    const std::uint64_t rest = value / 10000;
    FourBefore(value - rest * 10000, end);
    value = rest;
  }
  if (value >= 100) {
    const std::uint64_t rest = value / 100;
    PairBefore(value - rest * 100, end);
    end -= 2;
    value = rest;
  }
  if (value >= 10) {
    PairBefore(value, end);
    return end - 2;
  }
  *--end = static_cast<char>('0' + value);
  return end;
}

// The digits that start the 8 bytes at `p`, added to `value` (times ten for each); how many
// there were. The 8 bytes are read as one word: a digit is a byte 0x30 to 0x39, and the run's
// value is made of pairs, then of fours, then of the eight.
int EightDigits(const char* p, std::uint64_t& value) {
  if constexpr (std::endian::native != std::endian::little) {
    int run = 0;
    for (; run < 8 && IsDigit(p[run]); ++run)
      value = value * 10 + static_cast<unsigned>(p[run] - '0');
    return run;
  }
  std::uint64_t word;
  std::memcpy(&word, p, 8);
  const std::uint64_t digits = word ^ 0x3030303030303030ULL;  // a digit's byte is now 0 to 9
  // A byte above 9 shows in its high half, itself or with 6 added (a carry out of a byte
  // lands past the first one that is no digit, which alone counts).
  const std::uint64_t not_digits =
      (digits | (digits + 0x0606060606060606ULL)) & 0xF0F0F0F0F0F0F0F0ULL;
  const int run = not_digits == 0 ? 8 : std::countr_zero(not_digits) / 8;
  if (run == 0) return 0;
  // The run's bytes at the top of the word, zeros before them: the first digit leads.
  std::uint64_t x = digits << (8 * (8 - run));
  x = (x * 10 + (x >> 8)) & 0x00FF00FF00FF00FFULL;
  x = (x * 100 + (x >> 16)) & 0x0000FFFF0000FFFFULL;
  x = (x * 10000 + (x >> 32)) & 0xFFFFFFFFULL;
  value = value * PowerOfTen(run) + x;
  return run;
}

// How many decimal digits `value` has (1 for 0): from its bits, 1233 / 4096 being just
// above log10(2), then one comparison.
int DigitCount(std::uint64_t value) {
  value |= 1;
  const int guess = ((64 - std::countl_zero(value)) * 1233) >> 12;
  return guess + 1 - (value < PowerOfTen(guess) ? 1 : 0);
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

// Appends `units` * 10^-decimals (`units` below 2^64), its integer digits grouped by `group`:
// each byte is written once, from the right, where it stays in `out` (bytes just written
// and read back at once in wider moves would stall the processor's stores).
template <typename Encoded>
void AppendFixed(std::uint64_t units, int decimals, bool negative, const Encoded& group,
                 const Encoded& point, std::string& out) {
  const auto places = static_cast<std::size_t>(decimals);
  // Zeros first so that there is an integer digit and every decimal: 5 cents is "0.05".
  const std::size_t digits = std::max(static_cast<std::size_t>(DigitCount(units)), places + 1);
  const std::size_t integer = digits - places;
  const std::size_t groups = group.size == 0 ? 0 : (integer - 1) / 3;
  const std::size_t size =
      (negative ? 1 : 0) + digits + groups * group.size + (places > 0 ? point.size : 0);
  const std::size_t old = out.size();
  out.resize(old + size);
  char* const start = out.data() + old;
  char* w = start + size;
  for (std::size_t left = places; left > 0;) {
    if (left >= 2) {
      const std::uint64_t rest = units / 100;
      PairBefore(units - rest * 100, w);
      w -= 2, left -= 2, units = rest;
    } else {
      const std::uint64_t rest = units / 10;
      *--w = static_cast<char>('0' + (units - rest * 10));
      --left, units = rest;
    }
  }
  if (places > 0) {
    w -= point.size;
    for (std::size_t k = 0; k < point.size; ++k) w[k] = point.bytes[k];
  }
  if (groups == 0) {
    DigitsBefore(units, w);  // its digits, or a zero, fill the rest but for the sign
  } else {
    for (std::size_t g = 0; g < groups; ++g) {
      const std::uint64_t rest = units / 1000;
      const std::uint64_t three = units - rest * 1000;
      PairBefore(three % 100, w);
      w[-3] = static_cast<char>('0' + three / 100);
      w -= 3 + group.size;
      for (std::size_t k = 0; k < group.size; ++k) w[k] = group.bytes[k];
      units = rest;
    }
    DigitsBefore(units, w);
  }
  if (negative) *start = '-';
}

// Appends `units` * 10^-decimals, its integer digits grouped by `group`, for any `units`
// (past 2^64 too). The pieces are
// copied in fixed-size moves, which the compiler makes plain stores, into buffers with room
// past every piece; only the bytes that belong to the result are kept.
template <typename Encoded>
void AppendWideFixed(Wide units, int decimals, bool negative, const Encoded& group,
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
  const char* p = text.data();
  const char* const end = p + text.size();
  const bool negative = *p == '-';
  if (negative) ++p;
  std::uint64_t coefficient = 0;
  // The digits from `p` on, added to the coefficient; how many there were.
  const auto digits_from_p = [&] {
    const char* const first = p;
    std::uint64_t value = coefficient;
    const char* q = p;
    while (end - q >= 8) {
      const int run = EightDigits(q, value);
      q += run;
      if (run < 8) break;
    }
    for (; q < end && IsDigit(*q); ++q) value = value * 10 + static_cast<unsigned>(*q - '0');
    coefficient = value;
    p = q;
    return static_cast<int>(q - first);
  };
  int digits = 0, run = 0;
  bool grouped = false;
  // The integer part: digits, and groups of three after a first one of one to three.
  for (;;) {
    run = digits_from_p();
    digits += run;
    if (p == end || !MayStartGroup(*p)) break;
    const std::size_t group = GroupAt(text, static_cast<std::size_t>(p - text.data()));
    if (group == 0) break;
    if (run == 0 || (grouped ? run != 3 : run > 3)) return false;
    if (static_cast<std::size_t>(end - p) <= group || !IsDigit(p[group])) return false;
    grouped = true;
    p += group;
  }
  if (grouped && run != 3) return false;
  int fraction = 0;
  if (p < end) {
    if (!read_point_.At(text, static_cast<std::size_t>(p - text.data()))) return false;
    p += read_point_.size;
    fraction = digits_from_p();
    if (p != end) return false;
    digits += fraction;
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
  if ((quotient >> 64) == 0) {
    AppendFixed(static_cast<std::uint64_t>(quotient), decimals_, negative && quotient != 0,
                write_group_, write_point_, out);
  } else {
    AppendWideFixed(quotient, decimals_, negative, write_group_, write_point_, out);
  }
  if (amount) *amount = DecimalNumber::FromDigits(negative, std::to_string(coefficient), -fraction);
  if (result) *result = DecimalOfUnits(quotient, decimals_, negative);
  return true;
}

}  // namespace kolvane
