#include "core/price_series.h"

#include "core/ascii_text.h"

namespace kolvane {

const PriceSeries* SeriesOfCountry(std::string_view code) {
  for (const PriceSeries& series : AllPriceSeries()) {
    if (EqualsIgnoringCase(code, series.country_code)) return &series;
  }
  return nullptr;
}

}  // namespace kolvane
