// The French texts of purchasing power: the price series, the moneys of their countries and
// why an amount of a year has no worth in another.
#pragma once

#include <string>
#include <string_view>

#include "core/money_table.h"
#include "core/price_series.h"

namespace kolvane {

// "de la France", "des Pays-Bas": the series' country after "de".
std::string OfCountry(const PriceSeries& series);

// A year the series has no index for: "l'année 1850 n'est pas dans la série des prix de la
// France, qui va de 1901 à 2025".
std::string YearOutsideSeries(const PriceSeries& series, int year);

// A name that is no money at all.
std::string UnknownMoney(std::string_view name);

// A currency no series counts in, naming those that have one.
std::string NoSeriesFor(std::string_view code);

// A money that was not the country's in `year`, where the money of that year was meant: "en
// 1990, la monnaie de l'Autriche est le schilling (ATS), pas 'FRF'".
std::string NotMoneyOfYear(const PriceSeries& series, std::string_view code, int year);

// A money of another country than the series': "'FIM' n'a jamais été une monnaie de
// l'Autriche".
std::string NeverMoneyOf(const PriceSeries& series, std::string_view name);

// A year field that does not read.
std::string UnreadableYear(std::string_view text);

// The warning, once a run for each series, that a result uses the series' rough years.
std::string RoughYearsWarning(const PriceSeries& series);

// The note, once a run, that a result leans on the link of a series' two tables; empty for a
// series of one table.
std::string LinkNote(const PriceSeries& series);

// How the help and the list write their figures: "6,55957", "10 350,97" (grouped by a
// narrow no-break space, which a terminal or a manual page never breaks).
inline constexpr Separators kHelpFigures{U',', U'\u202F'};

// --list's part on the series: each one's country, years, base, moneys, citation and link,
// in 80 columns.
std::string SeriesListText();

// For --help, in 80 columns: the moneys of `series`' country, their years, their names on
// the command line and their ratios.
std::string SeriesMoneysText(const PriceSeries& series);

// The series' sources for --help: each country and its citation, a paragraph each.
std::string SeriesSourcesText();

}  // namespace kolvane
