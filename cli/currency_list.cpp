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

// The legal rate as the regulation gives it, with six significant figures: 340.750, where
// the table holds 340.75. Every replaced currency's rate has a decimal point.
std::string SixFigureRateText(const Currency& currency, char32_t decimal) {
  constexpr std::size_t kSignificant = 6;
  const std::size_t figures = std::to_string(currency.rate_coefficient).size();
  return RateText(currency, decimal) +
         std::string(kSignificant - std::min(figures, kSignificant), '0');
}

}  // namespace

std::string CurrencyListText(const Separators& seps) {
  using Row = std::array<std::string, 5>;
  std::vector<Row> rows = {{"Code", "Monnaie", "Taux pour 1 EUR", "Année", "Décimales"}};
  for (const Currency& c : AllCurrencies()) {
    rows.push_back({std::string(c.code), std::string(c.french_name),
                    SixFigureRateText(c, seps.decimal), std::to_string(c.year),
                    std::to_string(c.subunit_decimals)});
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
