#include "core/number_grammar.h"

#include <limits>
#include <string>

namespace kolvane {
namespace {

// Exponent digits stop being read once the exponent has reached this value.
constexpr int kExponentLimit = 500;

// The UTF-8 form of a separator; a separator of code 0 matches nothing.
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

  // The run of digits at the current place, taken whole.
  std::string_view TakeDigits() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
  }

  void SkipBlanks() {
    while (Take(' ')) {
    }
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::optional<DecimalNumber> ReadNumber(std::string_view text, const Separators& seps) {
  TextReader in(text);
  bool negative = false;
  in.SkipBlanks();
  if (in.Take('-')) {
    negative = true;
  } else {
    in.Take('+');
  }

  const std::string_view integer = in.TakeDigits();
  std::string_view fraction;
  const bool point = in.Take(SeparatorText(seps.decimal));
  if (point) fraction = in.TakeDigits();
  if (integer.empty() && !point) return std::nullopt;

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

  const auto nonzero = [](std::string_view run) {
    return run.find_first_not_of('0') != std::string_view::npos;
  };
  if (!nonzero(integer) && !nonzero(fraction)) return DecimalNumber();
  exponent -= static_cast<long long>(fraction.size());
  // Only a text of billions of digits gets here; its value is beyond any range anyway.
  constexpr long long kExponentRange = std::numeric_limits<int>::max() / 4;
  if (exponent < -kExponentRange || exponent > kExponentRange ||
      integer.size() + fraction.size() > static_cast<std::size_t>(kExponentRange)) {
    return std::nullopt;
  }
  std::string digits;
  digits.reserve(integer.size() + fraction.size());
  digits.append(integer).append(fraction);
  return DecimalNumber::FromDigits(negative, std::move(digits), static_cast<int>(exponent));
}

}  // namespace kolvane
