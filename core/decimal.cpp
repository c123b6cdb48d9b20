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

constexpr Wide kWideMax = ~Wide{0};

// Multiplies by 10^n; false on overflow.
bool ScaleUp(Wide& w, long n) {
  for (; n > 0; --n) {
    if (w > kWideMax / 10) return false;
    w *= 10;
  }
  return true;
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

Wide ToWide(const std::string& digits) {
  Wide w = 0;
  for (char c : digits) w = w * 10 + static_cast<unsigned>(c - '0');
  return w;
}

std::string WideDigits(Wide w) {
  char buf[40];
  char* end = buf + sizeof buf;
  char* p = end;
  for (; w != 0; w /= 10) *--p = static_cast<char>('0' + static_cast<unsigned>(w % 10));
  return std::string(p, end);
}

DecimalNumber DecimalNumber::FromDigits(bool negative, std::string digits, int exponent) {
  DecimalNumber number;
  const auto last = digits.find_last_not_of('0');
  if (last == std::string::npos) return number;  // zero, which has no sign
  number.exponent_ = exponent + static_cast<int>(digits.size() - 1 - last);
  digits.resize(last + 1);
  digits.erase(0, digits.find_first_not_of('0'));
  number.digits_ = std::move(digits);
  number.negative_ = negative;
  return number;
}

DecimalNumber DecimalOfScaled(std::int64_t coefficient, int scale) {
  // The magnitude as unsigned, so that the lowest coefficient has one too.
  const std::uint64_t magnitude = coefficient < 0 ? 0 - static_cast<std::uint64_t>(coefficient)
                                                  : static_cast<std::uint64_t>(coefficient);
  return DecimalNumber::FromDigits(coefficient < 0, std::to_string(magnitude), -scale);
}

DecimalNumber DecimalOne() { return DecimalNumber::FromDigits(false, "1", 0); }

DecimalNumber DecimalOf(Extended value) {
  if (value == 0 || !std::isfinite(value)) return DecimalNumber();
  char buf[64];
  // glibc converts exactly and rounds to nearest. The radix character follows LC_NUMERIC,
  // which the GUI toolkit sets from the user's locale and which may take several bytes, so
  // the digits are picked out one by one.
  std::snprintf(buf, sizeof buf, "%.*Le", kExtendedDigits - 1, std::fabs(value));
  std::string digits;
  const char* p = buf;
  for (; *p != '\0' && *p != 'e'; ++p) {
    if (IsDigit(*p)) digits += *p;
  }
  const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
  return DecimalNumber::FromDigits(value < 0, std::move(digits), exponent - (kExtendedDigits - 1));
}

std::optional<Extended> ToExtended(const DecimalNumber& number) {
  Extended magnitude = 0;
  if (!number.IsZero()) {
    // No radix character in the text, so the locale's decimal point plays no part.
    const std::string text = number.Digits() + 'e' + std::to_string(number.Exponent());
    errno = 0;
    magnitude = std::strtold(text.c_str(), nullptr);
    // ERANGE also flags an underflow to a subnormal or to zero, which is accepted.
    if (std::isinf(magnitude)) return std::nullopt;
  }
  return number.IsNegative() ? -magnitude : magnitude;
}

DecimalNumber RoundedAtPower(const DecimalNumber& number, long unit) {
  if (number.IsZero() || number.Exponent() >= unit) return number;
  const long dropped = unit - number.Exponent();
  const long size = static_cast<long>(number.Digits().size());
  if (dropped > size) return DecimalNumber();  // below a tenth of the unit
  const std::size_t keep = static_cast<std::size_t>(size - dropped);
  std::string digits = number.Digits().substr(0, keep);
  if (number.Digits()[keep] >= '5') {
    std::size_t i = keep;
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i > 0) {
      ++digits[i - 1];
    } else {
      digits.insert(digits.begin(), '1');
    }
  }
  return DecimalNumber::FromDigits(number.IsNegative(), std::move(digits), static_cast<int>(unit));
}

DecimalNumber RoundedToDecimals(const DecimalNumber& number, int decimals) {
  return RoundedAtPower(number, -static_cast<long>(decimals));
}

std::optional<DecimalNumber> RoundedRatio(const DecimalNumber& amount, const DecimalNumber& times,
                                          const DecimalNumber& over, int decimals) {
  if (over.IsZero() || decimals < 0 || decimals > 18) return std::nullopt;
  if (amount.IsZero() || times.IsZero()) return DecimalNumber();
  const bool negative = (amount.IsNegative() != times.IsNegative()) != over.IsNegative();

  // value * 10^decimals = num * 10^shift / den, with num and den whole numbers.
  const long shift =
      static_cast<long>(amount.Exponent()) + times.Exponent() - over.Exponent() + decimals;
  // num < 10^(its digits) and den >= 10^(its digits - 1 - shift): when num has fewer digits
  // than den / 10, the quotient is below a tenth and rounds to zero.
  const long num_digits = static_cast<long>(amount.Digits().size() + times.Digits().size());
  if (shift < 0 && num_digits < static_cast<long>(over.Digits().size()) - 1 - shift) {
    return DecimalNumber();
  }
  std::string digits;
  if (!WideQuotient(amount.Digits(), times.Digits(), over.Digits(), shift, digits)) {
    digits = BigQuotient(amount.Digits(), times.Digits(), over.Digits(), shift);
  }
  return DecimalNumber::FromDigits(negative, std::move(digits), -decimals);
}

}  // namespace kolvane
