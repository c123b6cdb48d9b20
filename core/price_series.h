// Price indices that tell what an amount of one year is worth in the money of another year:
// one series per country, its values as the publisher wrote them. The moneys the country
// counted in are the money table's (money_table.h).
#pragma once

#include <span>
#include <string_view>

namespace kolvane {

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
};

// Every series: France's, Austria's, Finland's, the Netherlands', Germany's.
std::span<const PriceSeries> AllPriceSeries();

// The series of the country `code` (ISO 3166, any case: "FR", "at"); nullptr when none.
const PriceSeries* SeriesOfCountry(std::string_view code);

}  // namespace kolvane
