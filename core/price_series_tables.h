// The indices of the published files of core/data, as the build read them: the build writes
// price_series_tables.cpp from the files themselves (tools/price_series_tables.py), so a new
// edition of a series is its file replaced.
#pragma once

#include <span>
#include <string_view>

namespace kolvane {

struct PublishedIndices {
  int first_year;
  std::span<const std::string_view> values;  // one a year from first_year, as the file writes it
};

PublishedIndices FranceIndices();       // insee-011813530.csv
PublishedIndices AustriaIndices();      // statistik-austria-lhki38.csv
PublishedIndices FinlandIndices();      // statfin-11xy.csv
PublishedIndices NetherlandsIndices();  // cbs-71905ned.csv
PublishedIndices WestGermanyIndices();  // destatis-5611103-west.csv, 1962 to 1999
PublishedIndices GermanyIndices();      // destatis-61111-0001.csv, from 1991

}  // namespace kolvane
