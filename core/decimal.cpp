#include "core/decimal.h"

#include <gmp.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kolvane {
namespace {

// DecimalOf keeps this many significant digits.
constexpr int kExtendedDigits = 18;

// GCC's 128-bit integer: wide enough for any product below 10^38, so the rounding of every
// ordinary conversion is decided on machine integers.
__extension__ typedef unsigned __int128 Wide;
constexpr std::size_t kWideDigits = 38;  // 10^38 < 2^128
constexpr Wide kWideMax = ~Wide{0};

Wide ToWide(const std::string& digits) {
  Wide w = 0;
  for (char c : digits) w = w * 10 + static_cast<unsigned>(c - '0');
  return w;
}

// Multiplies by 10^n; false on overflow.
bool ScaleUp(Wide& w, long n) {
  for (; n > 0; --n) {
    if (w > kWideMax / 10) return false;
    w *= 10;
  }
  return true;
}

std::string WideDigits(Wide w) {
  char buf[40];
  char* end = buf + sizeof buf;
  char* p = end;
  for (; w != 0; w /= 10) *--p = static_cast<char>('0' + static_cast<unsigned>(w % 10));
  return std::string(p, end);
}

DecimalNumber Canonical(bool negative, std::string digits, int exponent) {
  DecimalNumber d{negative, std::move(digits), exponent};
  DropTrailingZeros(d);
  return d;
}

// The 128-bit form of the ratio: num * 10^shift / den rounded half away from zero; false
// when the operands do not fit.
bool WideQuotient(const std::string& a, const std::string& t, const std::string& o, long shift,
                  std::string& digits) {
  if (a.size() + t.size() > kWideDigits || o.size() > kWideDigits) return false;
  Wide num = ToWide(a) * ToWide(t);
  Wide den = ToWide(o);
  if (shift > 0 && !ScaleUp(num, shift)) return false;
  if (shift < 0 && !ScaleUp(den, -shift)) return false;
  Wide quotient = num / den;
  const Wide remainder = num % den;
  if (remainder >= den - remainder) ++quotient;  // half away from zero
  digits = WideDigits(quotient);
  return true;
}

// Holds one GMP integer for the length of a scope.
class BigInteger {
 public:
  BigInteger() { mpz_init(value_); }
  explicit BigInteger(const std::string& digits) { mpz_init_set_str(value_, digits.c_str(), 10); }
  BigInteger(const BigInteger&) = delete;
  BigInteger& operator=(const BigInteger&) = delete;
  ~BigInteger() { mpz_clear(value_); }

  mpz_ptr get() { return value_; }

  void TimesPowerOfTen(unsigned long n) {
    BigInteger power;
    mpz_ui_pow_ui(power.get(), 10, n);
    mpz_mul(value_, value_, power.get());
  }

  std::string Digits() {
    std::string out(mpz_sizeinbase(value_, 10) + 2, '\0');
    mpz_get_str(out.data(), 10, value_);
    out.resize(std::char_traits<char>::length(out.data()));
    return out == "0" ? std::string() : out;
  }

 private:
  mpz_t value_;
};

// The same ratio on integers of any length.
std::string BigQuotient(const std::string& a, const std::string& t, const std::string& o,
                        long shift) {
  BigInteger num(a), times(t), den(o);
  mpz_mul(num.get(), num.get(), times.get());
  if (shift > 0) num.TimesPowerOfTen(static_cast<unsigned long>(shift));
  if (shift < 0) den.TimesPowerOfTen(static_cast<unsigned long>(-shift));
  BigInteger quotient, remainder;
  mpz_tdiv_qr(quotient.get(), remainder.get(), num.get(), den.get());
  mpz_mul_2exp(remainder.get(), remainder.get(), 1);
  if (mpz_cmp(remainder.get(), den.get()) >= 0) mpz_add_ui(quotient.get(), quotient.get(), 1);
  return quotient.Digits();
}

}  // namespace

void DropTrailingZeros(DecimalNumber& number) {
  const auto last = number.digits.find_last_not_of('0');
  const std::size_t kept = last == std::string::npos ? 0 : last + 1;
  number.exponent += static_cast<int>(number.digits.size() - kept);
  number.digits.resize(kept);
  if (number.digits.empty()) number = DecimalNumber{};
}

DecimalNumber DecimalOfScaled(std::int64_t coefficient, int scale) {
  DecimalNumber d{coefficient < 0, std::to_string(coefficient < 0 ? -coefficient : coefficient),
                  -scale};
  if (coefficient == 0) d.digits.clear();
  DropTrailingZeros(d);
  return d;
}

DecimalNumber DecimalOne() { return DecimalNumber{false, std::string(1, '1'), 0}; }

DecimalNumber DecimalOf(Extended value) {
  DecimalNumber number;
  if (value == 0 || !std::isfinite(value)) return number;
  char buf[64];
  // glibc converts exactly and rounds to nearest. The radix character follows LC_NUMERIC,
  // which the GUI toolkit sets from the user's locale and which may take several bytes, so
  // the digits are picked out one by one.
  std::snprintf(buf, sizeof buf, "%.*Le", kExtendedDigits - 1, std::fabs(value));
  const char* p = buf;
  for (; *p != '\0' && *p != 'e'; ++p) {
    if (IsDigit(*p)) number.digits += *p;
  }
  const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
  number.negative = value < 0;
  number.exponent = exponent - (kExtendedDigits - 1);
  DropTrailingZeros(number);
  return number;
}

std::optional<Extended> ToExtended(const DecimalNumber& number) {
  Extended magnitude = 0;
  if (!number.IsZero()) {
    // No radix character in the text, so the locale's decimal point plays no part.
    const std::string text = number.digits + 'e' + std::to_string(number.exponent);
    errno = 0;
    magnitude = std::strtold(text.c_str(), nullptr);
    // ERANGE also flags an underflow to a subnormal or to zero, which is accepted.
    if (std::isinf(magnitude)) return std::nullopt;
  }
  return number.negative ? -magnitude : magnitude;
}

DecimalNumber RoundedAtPower(const DecimalNumber& number, long unit) {
  if (number.IsZero() || number.exponent >= unit) return number;
  const long dropped = unit - number.exponent;
  const long size = static_cast<long>(number.digits.size());
  if (dropped > size) return DecimalNumber{};  // below a tenth of the unit
  DecimalNumber rounded = number;
  const std::size_t keep = static_cast<std::size_t>(size - dropped);
  const bool carry = rounded.digits[keep] >= '5';
  rounded.digits.resize(keep);
  rounded.exponent = static_cast<int>(unit);
  if (carry) {
    std::size_t i = keep;
    while (i > 0 && rounded.digits[i - 1] == '9') rounded.digits[--i] = '0';
    if (i > 0) {
      ++rounded.digits[i - 1];
    } else {
      rounded.digits.insert(rounded.digits.begin(), '1');
    }
  }
  DropTrailingZeros(rounded);
  return rounded;
}

DecimalNumber RoundedToDecimals(const DecimalNumber& number, int decimals) {
  return RoundedAtPower(number, -static_cast<long>(decimals));
}

std::optional<DecimalNumber> RoundedRatio(const DecimalNumber& amount, const DecimalNumber& times,
                                          const DecimalNumber& over, int decimals) {
  if (over.IsZero() || decimals < 0 || decimals > 18) return std::nullopt;
  if (amount.IsZero() || times.IsZero()) return DecimalNumber{};
  const bool negative = (amount.negative != times.negative) != over.negative;

  // value * 10^decimals = num * 10^shift / den, with num and den whole numbers.
  const long shift = static_cast<long>(amount.exponent) + times.exponent - over.exponent + decimals;
  // num < 10^(its digits) and den >= 10^(its digits - 1 - shift): when num has fewer digits
  // than den / 10, the quotient is below a tenth and rounds to zero.
  const long num_digits = static_cast<long>(amount.digits.size() + times.digits.size());
  if (shift < 0 && num_digits < static_cast<long>(over.digits.size()) - 1 - shift) {
    return DecimalNumber{};
  }
  std::string digits;
  if (!WideQuotient(amount.digits, times.digits, over.digits, shift, digits)) {
    digits = BigQuotient(amount.digits, times.digits, over.digits, shift);
  }
  return Canonical(negative, std::move(digits), -decimals);
}

}  // namespace kolvane
