// The price series, as data. To add a country, add its indices and moneys and a row of
// kSeries.
#include <array>
#include <string_view>

#include "core/price_series.h"

namespace kolvane {
namespace {

// INSEE's consumer price index with the changes of money taken out, 1901 to 2025, base
// 2025 = 100, as published (core/data/insee-011813530.csv holds the file it was copied from;
// price_series_test checks that they agree).
// clang-format off
constexpr std::array<std::string_view, 125> kFranceIndices{
    // 1901 to 1910
    "0.03", "0.03", "0.03", "0.03", "0.03", "0.03", "0.03", "0.03", "0.03", "0.03",
    // 1911 to 1920
    "0.04", "0.04", "0.04", "0.04", "0.04", "0.05", "0.06", "0.07", "0.1", "0.13",
    // 1921 to 1930
    "0.12", "0.12", "0.12", "0.14", "0.15", "0.2", "0.21", "0.21", "0.21", "0.22",
    // 1931 to 1940
    "0.21", "0.19", "0.18", "0.18", "0.17", "0.17", "0.22", "0.25", "0.26", "0.31",
    // 1941 to 1950
    "0.37", "0.45", "0.55", "0.68", "1.0", "1.53", "2.29", "3.63", "4.11", "4.52",
    // 1951 to 1960
    "5.25", "5.88", "5.78", "5.8", "5.86", "6.1", "6.29", "7.23", "7.68", "7.96",
    // 1961 to 1970
    "8.23", "8.62", "9.03", "9.34", "9.57", "9.83", "10.1", "10.56", "11.24", "11.82",
    // 1971 to 1980
    "12.49", "13.26", "14.49", "16.48", "18.41", "20.19", "22.08", "24.08", "26.67", "30.28",
    // 1981 to 1990
    "34.34", "38.4", "42.1", "45.22", "47.85", "49.12", "50.67", "52.03", "53.91", "55.72",
    // 1991 to 2000
    "57.54", "58.87", "60.11", "61.1", "62.26", "63.46", "64.23", "64.65", "65.0", "66.08",
    // 2001 to 2010
    "67.16", "68.46", "69.89", "71.39", "72.64", "73.85", "74.95", "77.06", "77.13", "78.31",
    // 2011 to 2020
    "79.96", "81.52", "82.23", "82.65", "82.68", "82.83", "83.68", "85.23", "86.18", "86.59",
    // 2021 to 2025
    "88.01", "92.61", "97.12", "99.07", "100.0",
};
// clang-format on

// 100 old francs made 1 franc on 1 January 1960; 6.55957 francs made 1 euro in 2002.
constexpr std::array<SeriesMoney, 3> kFranceMoneys{{
    {1901, "FRF", "ancien franc", "655.957"},
    {1960, "FRF", "franc", "6.55957"},
    {2002, "EUR", "euro", "1"},
}};

constexpr std::array<PriceSeries, 1> kSeries{{
    {"France", "Insee, série 011813530, mise à jour du 5 février 2026", 1901, 2025, 1945, 13,
     kFranceIndices, kFranceMoneys},
}};

}  // namespace

std::span<const PriceSeries> AllPriceSeries() { return kSeries; }

}  // namespace kolvane
