#include "core/number_text.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kolvane {

namespace {

// Exponent digits stop being read once the exponent has reached this value.
constexpr int kExponentLimit = 500;

// FormatNumber and NumberToText first keep this many significant digits.
constexpr int kReducedDigits = 18;
constexpr int kGeneralDigits = 15;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The UTF-8 form of a separator; a separator of code 0 matches nothing and writes nothing.
std::string SeparatorText(char32_t c) { return c == U'\0' ? std::string() : Utf8(c); }

// Reads the characters of a number text one by one. Every character the grammar accepts
// is ASCII apart from the decimal separator, so matching the separator's UTF-8 bytes
// always happens on a character boundary.
class TextReader {
 public:
  explicit TextReader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ == text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  void Skip() { ++pos_; }

  bool Take(char c) {
    if (AtEnd() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }

  bool Take(std::string_view s) {
    if (s.empty() || text_.substr(pos_, s.size()) != s) return false;
    pos_ += s.size();
    return true;
  }

  void SkipBlanks() {
    while (Take(' ')) {
    }
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// A non-negative value written as 0.digits * 10^point, digits without leading zeros.
// Empty digits mean zero.
struct Reduced {
  std::string digits;
  int point = 0;
};

void DropTrailingZeros(std::string& digits) {
  const auto last = digits.find_last_not_of('0');
  digits.resize(last == std::string::npos ? 0 : last + 1);
}

// |value| rounded to nearest at 18 significant digits. glibc's printf converts exactly
// and rounds to nearest; its output is scanned digit by digit because the radix
// character follows LC_NUMERIC, which the GUI toolkit sets from the user's locale.
Reduced ReduceTo18Digits(Extended value) {
  Reduced r;
  if (value == 0) return r;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*Le", kReducedDigits - 1, std::fabs(value));
  const char* p = buf;
  for (; *p != '\0' && *p != 'e'; ++p) {
    if (IsDigit(*p)) r.digits += *p;
  }
  int exponent = 0;
  if (*p == 'e') exponent = std::atoi(p + 1);
  r.point = exponent + 1;
  DropTrailingZeros(r.digits);
  return r;
}

// Keeps the first `keep` digits, a first dropped digit of 5 to 9 carrying 1 upward.
void CutHalfAwayFromZero(Reduced& r, int keep) {
  if (keep < 0) {
    r.digits.clear();
    return;
  }
  if (static_cast<std::size_t>(keep) >= r.digits.size()) return;
  const bool carry = r.digits[keep] >= '5';
  r.digits.resize(keep);
  if (carry) {
    int i = keep - 1;
    while (i >= 0 && r.digits[i] == '9') r.digits[i--] = '0';
    if (i >= 0) {
      ++r.digits[i];
    } else {
      r.digits.insert(r.digits.begin(), '1');
      ++r.point;
    }
  }
  DropTrailingZeros(r.digits);
}

// The digit of weight 10^(point - 1 - index); positions past the kept digits are zeros.
char DigitAt(const Reduced& r, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= r.digits.size()) return '0';
  return r.digits[index];
}

std::string NonFiniteText(Extended value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

}  // namespace

std::string Utf8(char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::optional<DecimalNumber> ScanNumber(std::string_view text, const Separators& seps) {
  TextReader in(text);
  DecimalNumber number;
  in.SkipBlanks();
  if (in.Take('-')) {
    number.negative = true;
  } else {
    in.Take('+');
  }

  bool seen_digit_or_separator = false;
  long long fraction_digits = 0;
  auto read_digits = [&](bool fraction) {
    while (IsDigit(in.Peek())) {
      const char d = in.Peek();
      in.Skip();
      seen_digit_or_separator = true;
      if (fraction) ++fraction_digits;
      if (d != '0' || !number.digits.empty()) number.digits += d;
    }
  };
  read_digits(false);
  if (in.Take(SeparatorText(seps.decimal))) {
    seen_digit_or_separator = true;
    read_digits(true);
  }
  if (!seen_digit_or_separator) return std::nullopt;

  long long exponent = 0;
  if (in.Take('E') || in.Take('e')) {
    bool exponent_negative = false;
    if (in.Take('-')) {
      exponent_negative = true;
    } else {
      in.Take('+');
    }
    while (IsDigit(in.Peek())) {
      if (exponent >= kExponentLimit) return std::nullopt;
      exponent = exponent * 10 + (in.Peek() - '0');
      in.Skip();
    }
    if (exponent_negative) exponent = -exponent;
  }
  in.SkipBlanks();
  if (!in.AtEnd()) return std::nullopt;

  if (number.digits.empty()) return number;
  const auto significant = number.digits.find_last_not_of('0') + 1;
  exponent += static_cast<long long>(number.digits.size() - significant) - fraction_digits;
  number.digits.resize(significant);
  // Only a text of billions of digits gets here; its value is beyond any range anyway.
  if (exponent < std::numeric_limits<int>::min() / 2 ||
      exponent > std::numeric_limits<int>::max() / 2) {
    return std::nullopt;
  }
  number.exponent = static_cast<int>(exponent);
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

std::string ConvertErrorMessage(std::string_view text) {
  std::string message = "'";
  message += text;
  message += "' n'est pas une valeur en virgule flottante correcte";
  return message;
}

Extended ParseNumber(std::string_view text, const Separators& seps) {
  const auto number = ScanNumber(text, seps);
  if (number) {
    if (const auto value = ToExtended(*number)) return *value;
  }
  throw EConvertError(ConvertErrorMessage(text));
}

std::string FormatNumber(std::string_view pattern, Extended value, const Separators& seps) {
  if (!std::isfinite(value)) return NonFiniteText(value);

  const bool grouping = pattern.find(',') != std::string_view::npos;
  int decimals = 0;
  if (const auto dot = pattern.find('.'); dot != std::string_view::npos) {
    for (const char c : pattern.substr(dot + 1)) decimals += c == '0';
  }

  Reduced r = ReduceTo18Digits(value);
  CutHalfAwayFromZero(r, r.point + decimals);
  const bool zero = r.digits.empty();
  if (!zero && r.point > kReducedDigits) return NumberToText(value, seps);

  std::string out;
  if (value < 0 && !zero) out += '-';
  const std::string thousands = grouping ? SeparatorText(seps.thousands) : std::string();
  const int integer_digits = zero ? 0 : r.point;
  if (integer_digits <= 0) {
    out += '0';
  } else {
    for (int i = 0; i < integer_digits; ++i) {
      if (i > 0 && (integer_digits - i) % 3 == 0) out += thousands;
      out += DigitAt(r, i);
    }
  }
  if (decimals > 0) {
    out += SeparatorText(seps.decimal);
    for (int j = 0; j < decimals; ++j) out += zero ? '0' : DigitAt(r, r.point + j);
  }
  return out;
}

std::string NumberToText(Extended value, const Separators& seps) {
  if (!std::isfinite(value)) return NonFiniteText(value);

  Reduced r = ReduceTo18Digits(value);
  CutHalfAwayFromZero(r, kGeneralDigits);
  if (r.digits.empty()) return "0";

  const std::string decimal = SeparatorText(seps.decimal);
  const int count = static_cast<int>(r.digits.size());
  const int x = r.point;
  std::string out = value < 0 ? "-" : "";
  if (x >= -3 && x <= kGeneralDigits) {
    if (x <= 0) {
      out += '0';
    } else {
      for (int i = 0; i < x; ++i) out += DigitAt(r, i);
    }
    if (count > x) {
      out += decimal;
      if (x < 0) out.append(-x, '0');
      out.append(r.digits, x > 0 ? x : 0);
    }
  } else {
    out += r.digits[0];
    if (count > 1) {
      out += decimal;
      out.append(r.digits, 1);
    }
    out += 'E';
    out += std::to_string(x - 1);
  }
  return out;
}

std::string IntToText(std::int32_t value) { return std::to_string(value); }

std::int32_t TextToIntDef(std::string_view text, std::int32_t default_value) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string_view rest = text.substr(i);

  auto hex_value = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };

  std::string_view hex;
  if (rest.starts_with("0x") || rest.starts_with("0X")) {
    hex = rest.substr(2);
  } else if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
    hex = rest.substr(1);
  } else {
    bool negative = false;
    if (rest.starts_with('-') || rest.starts_with('+')) {
      negative = rest[0] == '-';
      rest.remove_prefix(1);
    }
    if (rest.empty()) return default_value;
    // Wide enough for the magnitude of the minimum, which has no positive counterpart.
    std::int64_t magnitude = 0;
    for (const char c : rest) {
      if (!IsDigit(c)) return default_value;
      magnitude = magnitude * 10 + (c - '0');
      if (magnitude > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) {
        return default_value;
      }
    }
    const std::int64_t result = negative ? -magnitude : magnitude;
    if (result > std::numeric_limits<std::int32_t>::max()) return default_value;
    return static_cast<std::int32_t>(result);
  }

  if (hex.empty() || hex.size() > 8) return default_value;
  std::uint32_t pattern = 0;
  for (const char c : hex) {
    const int v = hex_value(c);
    if (v < 0) return default_value;
    pattern = pattern << 4 | static_cast<std::uint32_t>(v);
  }
  return static_cast<std::int32_t>(pattern);
}

}  // namespace kolvane
