#include "cli/currency_list.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace kolvane {
namespace {

// Characters, not bytes, so that accented names line up.
std::size_t Width(std::string_view text) {
  return std::count_if(text.begin(), text.end(),
                       [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

void AppendPadded(std::string& line, std::string_view cell, std::size_t width) {
  line += cell;
  line.append(width - Width(cell) + 2, ' ');
}

}  // namespace

std::string RateText(const Currency& currency, char32_t decimal) {
  // The regulation gives every rate with six significant figures: 340.750, not 340.75.
  constexpr std::size_t kSignificant = 6;
  std::string digits = std::to_string(currency.rate_coefficient);
  int scale = currency.rate_scale;
  for (; digits.size() < kSignificant; ++scale) digits += '0';
  if (scale <= 0) return digits + std::string(-scale, '0');
  if (static_cast<int>(digits.size()) <= scale) {
    digits.insert(0, scale + 1 - digits.size(), '0');
  }
  return digits.substr(0, digits.size() - scale) + Utf8(decimal) +
         digits.substr(digits.size() - scale);
}

std::string CurrencyListText(const Separators& seps) {
  using Row = std::array<std::string, 5>;
  std::vector<Row> rows = {{"Code", "Monnaie", "Taux pour 1 EUR", "Année", "Décimales"}};
  for (const Currency& c : AllCurrencies()) {
    rows.push_back({std::string(c.code), std::string(c.french_name), RateText(c, seps.decimal),
                    std::to_string(c.year), std::to_string(c.subunit_decimals)});
  }
  std::array<std::size_t, 5> widths{};
  for (const Row& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], Width(row[i]));
  }
  std::string out;
  for (const Row& row : rows) {
    std::string line;
    for (std::size_t i = 0; i + 1 < row.size(); ++i) AppendPadded(line, row[i], widths[i]);
    line += row.back();
    out += line + "\n";
  }
  return out;
}

}  // namespace kolvane
