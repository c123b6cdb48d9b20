// The price series: what each publisher's file means. The indices themselves are read from
// the files of core/data at build time (price_series_tables.h); to add a country, add its
// file there and in core/CMakeLists.txt, its moneys to the money table (money_table.cpp)
// and a row here.
#include <array>

#include "core/price_series.h"
#include "core/price_series_tables.h"

namespace kolvane {

std::span<const PriceSeries> AllPriceSeries() {
  // Made on first use: the indices come from another file, the one the build writes.
  static const std::array<PriceSeries, 5> series{{
      // INSEE's consumer price index with the changes of money taken out, base 2025 = 100.
      // Before 1945 its indices have one or two significant digits; INSEE's older tables
      // differ by up to 13 % there.
      {.country = "France",
       .source = "Insee, série 011813530, mise à jour du 5 février 2026",
       .first_year = FranceIndices().first_year,
       .base_year = 2025,
       .rough_before = 1945,
       .rough_spread_percent = 13,
       .indices = FranceIndices().values,
       .moneys = MakeSeriesMoneys("FR", FranceIndices().first_year),
       .country_code = "FR",
       .country_with_article = "la France",
       .base_first_month = 1,
       .base_last_month = 12,
       .rough_cause = RoughCause::kFewDigits,
       .file = "insee-011813530.csv"},
      // Statistik Austria's cost-of-living index, March 1938 = 100, chained through every
      // later consumer price index; 1946 averages April to December only.
      {.country = "Autriche",
       .source = "Quelle: Statistik Austria, Lebenshaltungskostenindex 1938 (verkettet), "
                 "OGD_vpilhki38_VPI_LHKI38_1, CC BY 4.0",
       .first_year = AustriaIndices().first_year,
       .base_year = 1938,
       .rough_before = 1947,
       .rough_spread_percent = 0,
       .indices = AustriaIndices().values,
       .moneys = MakeSeriesMoneys("AT", AustriaIndices().first_year),
       .country_code = "AT",
       .country_with_article = "l'Autriche",
       .base_first_month = 3,
       .base_last_month = 3,
       .rough_cause = RoughCause::kPartOfYear,
       .file = "statistik-austria-lhki38.csv"},
      // Statistics Finland's cost-of-living index, 1914 January to June = 100; the years
      // before 1914 are historical reconstructions, and its 1914 data deficient.
      {.country = "Finlande",
       .source = "Source : Statistics Finland, StatFin 11xy, Elinkustannusindeksi "
                 "(1914:1-6=100), vuositiedot, mise à jour du 14 janvier 2026, CC BY 4.0",
       .first_year = FinlandIndices().first_year,
       .base_year = 1914,
       .rough_before = 1914,
       .rough_spread_percent = 0,
       .indices = FinlandIndices().values,
       .moneys = MakeSeriesMoneys("FI", FinlandIndices().first_year),
       .country_code = "FI",
       .country_with_article = "la Finlande",
       .base_first_month = 1,
       .base_last_month = 6,
       .rough_cause = RoughCause::kReconstructed,
       .file = "statfin-11xy.csv"},
      // CBS's consumer price index, 1900 = 100, which CBS linked from several older series
      // and calls an approximation: a caveat on the whole series, not on some of its years,
      // so no year is rough here.
      {.country = "Pays-Bas",
       .source = "Source : CBS, StatLine 71905ned, Consumentenprijzen; prijsindex 1900 = 100, "
                 "modifié le 12 février 2026, CC BY 4.0",
       .first_year = NetherlandsIndices().first_year,
       .base_year = 1900,
       .rough_before = NetherlandsIndices().first_year,
       .rough_spread_percent = 0,
       .indices = NetherlandsIndices().values,
       .moneys = MakeSeriesMoneys("NL", NetherlandsIndices().first_year),
       .country_code = "NL",
       .country_with_article = "les Pays-Bas",
       .base_first_month = 1,
       .base_last_month = 12,
       .rough_cause = RoughCause::kFewDigits,
       .file = "cbs-71905ned.csv"},
      // Destatis's consumer price index for Germany, 2020 = 100, from 1991; before it, West
      // Germany's index, 1995 = 100, from 1962, carries an amount to 1991 (a link of this
      // program's, not Destatis's). Each has one decimal: no year is rough.
      {.country = "Allemagne",
       .source = "Quelle: Statistisches Bundesamt (Destatis), Verbraucherpreisindex für "
                 "Deutschland (61111-0001) ; avant 1991, Preisindex für die Lebenshaltung aller "
                 "privaten Haushalte, früheres Bundesgebiet (5611103, 10 juillet 2025), "
                 "dl-de/by-2-0",
       .first_year = WestGermanyIndices().first_year,
       .base_year = 2020,
       .rough_before = WestGermanyIndices().first_year,
       .rough_spread_percent = 0,
       .indices = GermanyIndices().values,
       .moneys = MakeSeriesMoneys("DE", WestGermanyIndices().first_year),
       .country_code = "DE",
       .country_with_article = "l'Allemagne",
       .base_first_month = 1,
       .base_last_month = 12,
       .rough_cause = RoughCause::kFewDigits,
       .file = "destatis-61111-0001.csv",
       .link_year = GermanyIndices().first_year,
       .earlier_indices = WestGermanyIndices().values,
       .earlier_file = "destatis-5611103-west.csv",
       .earlier_base_year = 1995},
  }};
  return series;
}

}  // namespace kolvane
