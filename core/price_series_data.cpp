// The price series: what each publisher's file means. The indices themselves are read from
// the files of core/data at build time (price_series_tables.h); to add a country, add its
// file there and in core/CMakeLists.txt, and its moneys and a row here.
#include <array>

#include "core/price_series.h"
#include "core/price_series_tables.h"

namespace kolvane {
namespace {

// 100 old francs made 1 franc on 1 January 1960; 6.55957 francs made 1 euro in 2002.
constexpr std::array<SeriesMoney, 3> kFranceMoneys{{
    {1901, "FRF", "ancien franc", "655.957", "anciens francs"},
    {1960, "FRF", "franc", "6.55957", "francs"},
    {2002, "EUR", "euro", "1", "euros"},
}};

// 13.7603 schillings made 1 euro in 2002.
constexpr std::array<SeriesMoney, 2> kAustriaMoneys{{
    {1946, "ATS", "schilling", "13.7603", "schillings"},
    {2002, "EUR", "euro", "1", "euros"},
}};

// 100 old markkaa made 1 markka on 1 January 1963; 5.94573 markkaa made 1 euro in 2002.
constexpr std::array<SeriesMoney, 3> kFinlandMoneys{{
    {1860, "FIM", "ancien mark finlandais", "594.573", "anciens marks finlandais"},
    {1963, "FIM", "mark finlandais", "5.94573", "marks finlandais"},
    {2002, "EUR", "euro", "1", "euros"},
}};

}  // namespace

std::span<const PriceSeries> AllPriceSeries() {
  // Made on first use: the indices come from another file, the one the build writes.
  static const std::array<PriceSeries, 3> series{{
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
       .moneys = kFranceMoneys,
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
       .moneys = kAustriaMoneys,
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
       .moneys = kFinlandMoneys,
       .country_code = "FI",
       .country_with_article = "la Finlande",
       .base_first_month = 1,
       .base_last_month = 6,
       .rough_cause = RoughCause::kReconstructed,
       .file = "statfin-11xy.csv"},
  }};
  return series;
}

}  // namespace kolvane
