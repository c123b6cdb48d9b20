/*
 * Converts amount texts of one year into their worth in a target year, keeping one WorthConversion
 * per source money and year. PairOf resolves a money name to its country's series and money.
 * MakePair checks both years and the target money, then builds the conversion or records why none
 * exists. Convert runs the conversion and reports any failure as a PowerConverted. A WorthNotice
 * shared with the converter writes each rough-years warning and each link note at most once per
 * series.
 */
#include "cli/power_amount.h"

#include <algorithm>

#include "cli/output_stream.h"
#include "cli/power_messages.h"

namespace kolvane {

PowerBlame PowerConverted::blame() const {
  // A failed amount year is blamed on the year field. Target-year, series and money failures are
  // blamed on the currency field. An amount failure, and kNone, fall through to kAmount.
  switch (failure) {
    case PowerFailure::kYearOutsideSeries:
      return PowerBlame::kYear;
    case PowerFailure::kTargetYearOutsideSeries:
    case PowerFailure::kNoSeries:
    case PowerFailure::kNotMoneyOfYear:
    case PowerFailure::kNotTargetMoney:
      return PowerBlame::kCurrency;
    case PowerFailure::kNone:
    case PowerFailure::kAmount:
      break;
  }
  return PowerBlame::kAmount;
}

WorthNotice::WorthNotice(std::FILE* err) : err_(err) {}

void WorthNotice::Give(const PriceSeries& series, const WorthBasis& basis) {
  // Each list tracks series by address, so the rough warning and the link note are counted apart.
  // A series can get both, each once.
  const auto once = [&](std::vector<const PriceSeries*>& given, const std::string& text) {
    if (std::find(given.begin(), given.end(), &series) != given.end()) return;
    given.push_back(&series);
    Complain(err_, text);
  };
  if (basis.rough) once(rough_given_, RoughYearsWarning(series));
  if (basis.leans_on_link) once(link_given_, LinkNote(series));
}

PowerAmountConverter::PowerAmountConverter(const PowerRequest& request, const Separators& read,
                                           const Separators& write, WorthNotice& notice)
    : request_(request), read_(read), write_(write), notice_(notice) {}

std::string_view PowerAmountConverter::to_code() const {
  return request_.to.empty() ? request_.to_money->Code() : std::string_view(request_.to);
}

PowerAmountConverter::Pair PowerAmountConverter::MakePair(const Money& from, int year,
                                                          const PriceSeries& series) const {
  // The series goes into both the pair and its failure, so a cached failure already names its
  // country.
  Pair pair;
  pair.series = &series;
  pair.failure.series = &series;
  const auto fail = [&](PowerFailure failure, int failed_year) {
    pair.failure.failure = failure;
    pair.failure.year = failed_year;
    return pair;
  };
  const int to_year = request_.to_year;
  // The years are checked before the target money; any other WorthError value falls through to the
  // money checks.
  switch (WorthConversion::Check(series, year, to_year)) {
    case WorthError::kYearOutsideSeries:
      return fail(PowerFailure::kYearOutsideSeries, year);
    case WorthError::kTargetYearOutsideSeries:
      return fail(PowerFailure::kTargetYearOutsideSeries, to_year);
    default:
      break;
  }
  const Money* to = nullptr;
  // A target money named on the command line must exist in the amount's country for to_year, else
  // kNotTargetMoney.
  if (!request_.to.empty()) {
    to = FindMoney(series.country_code, request_.to, to_year);
    if (!to) return fail(PowerFailure::kNotTargetMoney, to_year);
  } else {
    to = &MoneyOfYear(series.country_code, to_year);
    // Without a money named, one column holds one money: the target year's in the request's
    // country.
    if (&series != request_.series && to->Code() != request_.to_money->Code()) {
      return fail(PowerFailure::kNotMoneyOfYear, to_year);
    }
  }
  // The decimals come from the rounding mode applied to the target money's currency.
  pair.conversion.emplace(series, from, year, *to, to_year,
                          RoundingDecimals(request_.rounding, *to->currency), read_, write_);
  pair.basis = pair.conversion->basis();
  return pair;
}

const PowerAmountConverter::Pair* PowerAmountConverter::PairOf(int year, std::string_view name,
                                                               PowerConverted& failure) const {
  // Fast path for repeated calls with the same year and the same name text. The name is compared
  // as asked, before it defaults to request_.from. Pointers into the unordered_map stay valid when
  // later pairs are added, so last_ never dangles.
  if (last_ && last_year_ == year && last_name_ == name) return last_;
  const std::string_view asked = name;
  if (name.empty()) name = request_.from;
  // A national money names its country; the euro, or no money, is the request's.
  const PriceSeries* series = request_.series;
  // A name that CountryOfMoney recognises picks that country's series; the euro, or an empty name,
  // keeps the request's series.
  if (const std::string_view country = CountryOfMoney(name); !country.empty()) {
    series = SeriesOfCountry(country);
  }
  // With no name at all, the amount is in the money current in its year.
  const Money* from = name.empty() ? &MoneyOfYear(series->country_code, year)
                                   : FindMoney(series->country_code, name, year);
  // An unknown name reports kNoSeries for the year. This result is not cached, so the name is
  // looked up again on the next call.
  if (!from) {
    failure = {{}, PowerFailure::kNoSeries, WorthError::kNone, AmountError::kNone, nullptr, year};
    return nullptr;
  }
  // Keyed by the resolved Money and the year, so different names that resolve to the same money
  // share one pair.
  const Key key{from, year};
  auto found = pairs_.find(key);
  // A failed MakePair is cached too, so the same money and year are not checked again.
  if (found == pairs_.end()) found = pairs_.emplace(key, MakePair(*from, year, *series)).first;
  last_ = &found->second;
  last_year_ = year;
  last_name_.assign(asked.data(), asked.size());
  return last_;
}

PowerConverted PowerAmountConverter::Convert(std::string_view amount, int year,
                                             std::string_view name, std::string& out) const {
  PowerConverted result;
  const Pair* pair = PairOf(year, name, result);
  if (!pair) return result;
  // A pair without a conversion returns its cached failure unchanged.
  if (!pair->conversion) return pair->failure;
  const WorthError error = pair->conversion->Convert(amount, out);
  if (error != WorthError::kNone) {
    result.failure = PowerFailure::kAmount;
    result.worth_error = error;
    // The engine's kNotANumber maps to AmountError::kNotANumber; any other amount error counts as
    // kBeyondExactRange.
    result.amount_error = error == WorthError::kNotANumber ? AmountError::kNotANumber
                                                           : AmountError::kBeyondExactRange;
    result.series = pair->series;
    result.year = year;
    return result;
  }
  // Notices are given only after a successful conversion, and only when its basis is rough or uses
  // the link.
  if (pair->basis.rough || pair->basis.leans_on_link) notice_.Give(*pair->series, pair->basis);
  return result;
}

PowerConverted PowerAmountConverter::Convert(std::string_view amount, int year,
                                             std::string_view name) const {
  std::string text;
  PowerConverted result = Convert(amount, year, name, text);
  // The text is moved in only on success, so a failed result always has empty text.
  if (result.ok()) result.text = std::move(text);
  return result;
}

}  // namespace kolvane
