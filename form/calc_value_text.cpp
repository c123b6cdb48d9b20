#include "form/calc_value_text.h"

namespace kolvane {
namespace {

// Drops the zeros that end the decimals of a fixed-point text, then a bare separator.
// General-format texts (values of 10^18 and more, which end in an exponent) are left alone.
void DropTrailingDecimalZeros(std::string& text, const std::string& decimal) {
  const std::size_t tail = decimal.size() + 2;
  if (decimal.empty() || text.size() < tail) return;
  const std::size_t sep = text.size() - tail;
  if (text.compare(sep, decimal.size(), decimal) != 0 || !IsDigit(text[text.size() - 1]) ||
      !IsDigit(text[text.size() - 2]))
    return;
  while (text.back() == '0') text.pop_back();
  if (text.size() == sep + decimal.size()) text.resize(sep);
}

}  // namespace

std::string CalcValueText(Extended value, const Separators& seps, bool grouped) {
  if (value == 0) return {};
  std::string text = FormatNumber(grouped ? "###,##0.00" : "0.00", value, seps);
  if (seps.decimal != U'\0') DropTrailingDecimalZeros(text, Utf8(seps.decimal));
  return text;
}

std::string CalcEditMappedText(std::string_view text, const Separators& seps) {
  const std::string thousands = seps.thousands != U'\0' && seps.thousands != seps.decimal
                                    ? Utf8(seps.thousands)
                                    : std::string();
  const std::string decimal = Utf8(seps.decimal);
  auto turned = [&](char c) {
    return (c == '.' || c == ',') && char32_t(c) != seps.decimal && char32_t(c) != seps.thousands;
  };
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    // A separator's lead byte never equals a continuation byte, so a match always starts
    // on a character boundary.
    if (!thousands.empty() && text.substr(i, thousands.size()) == thousands) {
      i += thousands.size();
    } else if (turned(text[i])) {
      out += decimal;
      ++i;
    } else {
      out += text[i++];
    }
  }
  return out;
}

Extended CalcEditValue(std::string_view text, const Separators& seps) {
  const auto last = text.find_last_not_of(' ');
  text = last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
  std::string mapped = CalcEditMappedText(text, seps);
  if (mapped.empty()) mapped.push_back('0');
  if (mapped == "-") mapped += '0';
  return ParseNumber(mapped, seps);
}

bool IsCalcEditEntry(std::string_view mapped, const Separators& seps) {
  const std::string decimal = Utf8(seps.decimal);
  std::size_t i = 0;
  if (i < mapped.size() && mapped[i] == '-') ++i;
  while (i < mapped.size() && IsDigit(mapped[i])) ++i;
  if (mapped.substr(i, decimal.size()) == decimal) {
    i += decimal.size();
    while (i < mapped.size() && IsDigit(mapped[i])) ++i;
  }
  return i == mapped.size();
}

}  // namespace kolvane
