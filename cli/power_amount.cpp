#include "cli/power_amount.h"

#include <algorithm>

#include "cli/output_stream.h"
#include "cli/power_messages.h"

namespace kolvane {

PowerBlame PowerConverted::blame() const {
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
  // Each note is worded only the once it is told.
  const auto first = [&](std::vector<const PriceSeries*>& given) {
    if (std::find(given.begin(), given.end(), &series) != given.end()) return false;
    given.push_back(&series);
    return true;
  };
  if (basis.rough && first(rough_given_)) Complain(err_, RoughYearsWarning(series));
  if (basis.leans_on_link && first(link_given_)) Complain(err_, LinkNote(series));
}

PowerAmountConverter::PowerAmountConverter(const PowerRequest& request, const Separators& read,
                                           const Separators& write, WorthNotice& notice)
    : request_(request), read_(read), write_(write), notice_(notice) {}

std::string_view PowerAmountConverter::to_code() const {
  return request_.to.empty() ? request_.to_money->Code() : std::string_view(request_.to);
}

std::unique_ptr<PowerAmountConverter::Pair> PowerAmountConverter::MakePair(
    int year, const NamePairs& pairs) const {
  auto pair = std::make_unique<Pair>();
  const auto fail = [&](PowerFailure failure, int failed_year) {
    pair->failure.failure = failure;
    pair->failure.year = failed_year;
    return std::move(pair);
  };
  const PriceSeries& series = *pairs.series;
  const std::string_view name = pairs.name.empty() ? std::string_view(request_.from) : pairs.name;
  const Money* from = name.empty() ? &MoneyOfYear(series.country_code, year)
                                   : FindMoney(series.country_code, name, year);
  if (!from) return fail(PowerFailure::kNoSeries, year);
  pair->series = &series;
  pair->failure.series = &series;
  const int to_year = request_.to_year;
  switch (WorthConversion::Check(series, year, to_year)) {
    case WorthError::kYearOutsideSeries:
      return fail(PowerFailure::kYearOutsideSeries, year);
    case WorthError::kTargetYearOutsideSeries:
      return fail(PowerFailure::kTargetYearOutsideSeries, to_year);
    default:
      break;
  }
  const Money* to = nullptr;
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
  pair->conversion.emplace(series, *from, year, *to, to_year,
                           RoundingDecimals(request_.rounding, *to->currency), read_, write_);
  pair->basis = pair->conversion->basis();
  return pair;
}

PowerAmountConverter::NamePairs& PowerAmountConverter::PairsOf(std::string_view name) const {
  if (last_names_ && last_names_->name == name) return *last_names_;
  for (const std::unique_ptr<NamePairs>& pairs : names_) {
    if (pairs->name == name) return *(last_names_ = pairs.get());
  }
  auto pairs = std::make_unique<NamePairs>();
  pairs->name.assign(name.data(), name.size());
  // A national money names its country; the euro, or no money, is the request's.
  const std::string_view money = name.empty() ? std::string_view(request_.from) : name;
  pairs->series = request_.series;
  if (const std::string_view country = CountryOfMoney(money); !country.empty()) {
    pairs->series = SeriesOfCountry(country);
  }
  pairs->by_year.resize(
      static_cast<std::size_t>(pairs->series->LastYear() - pairs->series->first_year + 1));
  names_.push_back(std::move(pairs));
  return *(last_names_ = names_.back().get());
}

const PowerAmountConverter::Pair& PowerAmountConverter::PairOf(int year,
                                                               std::string_view name) const {
  NamePairs& pairs = PairsOf(name);
  const auto slot =
      static_cast<std::size_t>(year) - static_cast<std::size_t>(pairs.series->first_year);
  if (slot >= pairs.by_year.size()) {
    outside_ = MakePair(year, pairs);
    return *outside_;
  }
  std::unique_ptr<Pair>& pair = pairs.by_year[slot];
  if (!pair) pair = MakePair(year, pairs);
  return *pair;
}

PowerConverted PowerAmountConverter::Convert(std::string_view amount, int year,
                                             std::string_view name, std::string& out) const {
  const Pair& pair = PairOf(year, name);
  if (!pair.conversion) return pair.failure;
  const WorthError error = pair.conversion->Convert(amount, out);
  PowerConverted result;
  if (error != WorthError::kNone) {
    result.failure = PowerFailure::kAmount;
    result.worth_error = error;
    result.amount_error = error == WorthError::kNotANumber ? AmountError::kNotANumber
                                                           : AmountError::kBeyondExactRange;
    result.series = pair.series;
    result.year = year;
    return result;
  }
  if (!pair.noticed) {
    if (pair.basis.rough || pair.basis.leans_on_link) notice_.Give(*pair.series, pair.basis);
    pair.noticed = true;
  }
  return result;
}

}  // namespace kolvane
