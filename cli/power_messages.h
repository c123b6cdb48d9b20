// The French texts of purchasing power: the price series and why an amount of a year has no
// worth in another.
#pragma once

#include <string>
#include <string_view>

#include "core/price_series.h"

namespace kolvane {

// A year the series has no index for: "l'année 1850 n'est pas dans la série des prix de la
// France, qui va de 1901 à 2025".
std::string YearOutsideSeries(const PriceSeries& series, int year);

// A currency no series counts in, naming those that have one.
std::string NoSeriesFor(std::string_view code);

// A currency that was not the country's money in `year`: "en 1985, la monnaie de la France
// est le franc (FRF), pas 'EUR'".
std::string NotMoneyOfYear(const PriceSeries& series, std::string_view code, int year);

// A national currency of another country than the series': "'FIM' n'a jamais été une
// monnaie de l'Autriche".
std::string NeverMoneyOf(const PriceSeries& series, std::string_view code);

// A year field that does not read.
std::string UnreadableYear(std::string_view text);

// The warning, once a run for each series, that a result uses the series' rough years.
std::string RoughYearsWarning(const PriceSeries& series);

// --list's part on the series: each one's country, years, base, moneys and source.
std::string SeriesListText();

// The series' sources for --help: each country and its citation, one a line.
std::string SeriesSourcesText();

}  // namespace kolvane
