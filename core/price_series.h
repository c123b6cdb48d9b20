// Price indices that tell what an amount of one year is worth in the money of another year:
// one series per country, its values as the publisher wrote them, and the moneys the country
// counted in over the years of the series.
#pragma once

#include <span>
#include <string_view>

namespace kolvane {

// A money of a country, from `first_year` until the first year of the next one.
// (Read the money table, money_table.h, instead: this view of it goes.)
struct SeriesMoney {
  int first_year;
  std::string_view code;  // ISO 4217 ("FRF"); the old franc shares the franc's code
  std::string_view name;  // French, singular, lower case: "ancien franc"
  // Its fixed worth: 1 euro is this many of it, exactly ("655.957" old francs).
  std::string_view units_per_euro;
  std::string_view plural;  // French, lower case: "anciens francs", "marks finlandais"

  // Whether `text` is its code, in any case.
  bool HasCode(std::string_view text) const;
};

// Why the results of a series' early years are rough.
enum class RoughCause {
  kFewDigits,      // the indices have only one or two significant digits
  kPartOfYear,     // the index of the first year averages only some of its months
  kReconstructed,  // the indices are historical reconstructions linked to the series
};

struct PriceSeries {
  std::string_view country;  // French: "France"
  std::string_view source;   // the citation its reuse requires, shown wherever it is used
  int first_year;            // the first year with an index (of the earlier table, if any)
  int base_year;             // the year whose index is 100
  // Results that use the index of a year before `rough_before` are rough (`rough_cause` says
  // why); older editions of the series differ there from this one by up to
  // `rough_spread_percent` % (0: the publisher gives no figure).
  int rough_before;
  int rough_spread_percent;
  // One a year from TableFirstYear() to the last, as published, "." as point: "0.03", "100.0".
  std::span<const std::string_view> indices;
  // By first year; the first from first_year on. Made from the money table (money_table.h),
  // which every new caller reads instead.
  std::span<const SeriesMoney> moneys;
  std::string_view country_code;          // ISO 3166: "FR"
  std::string_view country_with_article;  // French: "la France", "l'Autriche"
  // The months of base_year whose average is 100: 1 to 12 when it is the whole year.
  int base_first_month;
  int base_last_month;
  RoughCause rough_cause;  // why the years before rough_before are rough
  std::string_view file;   // its published file in core/data, whose values the build reads
  // A series of two published tables: `earlier_indices`, one a year from first_year, carries
  // an amount of a year before `link_year` to link_year, and `indices`, one a year from
  // link_year, carries it on (and back the same way). 0: the series is the one table.
  int link_year = 0;
  std::span<const std::string_view> earlier_indices = {};
  std::string_view earlier_file = {};  // the earlier table's published file in core/data
  int earlier_base_year = 0;           // the year whose index is 100 in the earlier table

  // The first year of `indices`.
  int TableFirstYear() const { return link_year != 0 ? link_year : first_year; }
  int LastYear() const { return TableFirstYear() + static_cast<int>(indices.size()) - 1; }
  bool HasYear(int year) const { return year >= first_year && year <= LastYear(); }
  // The index of `year`, which HasYear, as its table publishes it: the earlier table's before
  // link_year.
  std::string_view IndexText(int year) const {
    return year < TableFirstYear() ? earlier_indices[year - first_year]
                                   : indices[year - TableFirstYear()];
  }
  // Whether a worth between the two years rests on the link of the two tables: one year
  // before link_year, the other after it.
  bool LeansOnLink(int year, int other) const {
    return link_year != 0 &&
           ((year < link_year && other > link_year) || (other < link_year && year > link_year));
  }
  // Whether the index of `year` is one of the rough years'.
  bool IsRoughYear(int year) const { return year < rough_before; }
  // The money of `year`, which HasYear.
  const SeriesMoney& MoneyOf(int year) const;
};

// Every series: France's, Austria's, Finland's, the Netherlands', Germany's.
std::span<const PriceSeries> AllPriceSeries();

// The moneys of `country` (ISO 3166) as SeriesMoney, the first from `first_year`: made from
// the money table for AllPriceSeries, once for each series as it is made (not thread-safe).
std::span<const SeriesMoney> MakeSeriesMoneys(std::string_view country, int first_year);

// The first series that counts in the money `code` (any case); nullptr when none does. Every
// series counts in euros at the end: "EUR" gives France's.
const PriceSeries* SeriesOfMoney(std::string_view code);

// The series of the country `code` (ISO 3166, any case: "FR", "at"); nullptr when none.
const PriceSeries* SeriesOfCountry(std::string_view code);

}  // namespace kolvane
