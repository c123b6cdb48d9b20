#include "core/worth_conversion.h"

#include <stdexcept>

namespace kolvane {
namespace {

constexpr Separators kPublished{U'.', U'\0'};

DecimalNumber Published(std::string_view text) {
  std::optional<DecimalNumber> number = ReadNumber(text, kPublished);
  if (!number) throw std::logic_error("unreadable price series value");
  return *number;
}

// A positive decimal's digits as an integer: the value is Integer(x) * 10^x.Exponent().
DecimalNumber Integer(const DecimalNumber& x) {
  return DecimalNumber::FromDigits(false, x.Digits(), 0);
}

// a × b, exact, for positive a and b: their digits multiplied as integers.
DecimalNumber Times(const DecimalNumber& a, const DecimalNumber& b) {
  const DecimalNumber product = *RoundedRatio(Integer(a), Integer(b), DecimalOne(), 0);
  return DecimalNumber::FromDigits(false, product.Digits(),
                                   product.Exponent() + a.Exponent() + b.Exponent());
}

// The two rates divided by the greatest common divisor of their digits: the same ratio, on
// shorter coefficients, which the fixed-width path then takes more often.
void Reduce(DecimalNumber& from, DecimalNumber& to) {
  if (from.Digits().size() > kWideDigits || to.Digits().size() > kWideDigits) return;
  const Wide a = ToWide(from.Digits()), b = ToWide(to.Digits());
  Wide x = a, y = b;
  while (y != 0) {
    const Wide r = x % y;
    x = y, y = r;
  }
  if (x <= 1) return;
  from = DecimalNumber::FromDigits(false, WideDigits(a / x), from.Exponent());
  to = DecimalNumber::FromDigits(false, WideDigits(b / x), to.Exponent());
}

}  // namespace

ConversionPath WorthPath(const PriceSeries& series, const Money& from, int from_year,
                         const Money& to, int to_year, int decimals) {
  if (!series.HasYear(from_year) || !series.HasYear(to_year)) {
    throw std::logic_error("a worth between years outside the series");
  }
  DecimalNumber from_rate = Times(Published(series.IndexText(from_year)), from.UnitsPerEuro());
  DecimalNumber to_rate = Times(Published(series.IndexText(to_year)), to.UnitsPerEuro());
  const int link = series.link_year;
  if (link != 0 && (from_year < link) != (to_year < link)) {
    // One year in each table: the earlier table's years are carried to the link year, then
    // on by the later one (or back). The link year's index in each table multiplies the
    // rate of the other table's year.
    const DecimalNumber earlier = Published(series.earlier_indices[link - series.first_year]);
    const DecimalNumber later = Published(series.indices.front());
    const bool from_earlier = from_year < link;
    from_rate = Times(from_rate, from_earlier ? later : earlier);
    to_rate = Times(to_rate, from_earlier ? earlier : later);
  }
  Reduce(from_rate, to_rate);
  return ConversionPath{std::move(from_rate), std::move(to_rate), decimals, std::nullopt};
}

WorthConversion::WorthConversion(const PriceSeries& series, const Money& from, int from_year,
                                 const Money& to, int to_year, int decimals, const Separators& read,
                                 const Separators& write)
    : basis_{series.IsRoughYear(from_year) || series.IsRoughYear(to_year),
             series.LeansOnLink(from_year, to_year)},
      decimals_(decimals),
      conversion_(WorthPath(series, from, from_year, to, to_year, decimals), read, write,
                  kWorthLimits) {}

WorthError WorthConversion::Check(const PriceSeries& series, int from_year, int to_year) {
  if (!series.HasYear(from_year)) return WorthError::kYearOutsideSeries;
  if (!series.HasYear(to_year)) return WorthError::kTargetYearOutsideSeries;
  return WorthError::kNone;
}

namespace {

WorthError Worth(AmountError error) {
  switch (error) {
    case AmountError::kNone:
      return WorthError::kNone;
    case AmountError::kNotANumber:
      return WorthError::kNotANumber;
    case AmountError::kBeyondExactRange:  // the rates are positive: only the limits refuse
      break;
  }
  return WorthError::kBeyondLimits;
}

}  // namespace

WorthError WorthConversion::Convert(std::string_view text, std::string& out) const {
  return Worth(conversion_.Convert(text, out));
}

WorthError WorthConversion::Convert(std::string_view text, std::string& out,
                                    ConvertedAmount& values) const {
  return Worth(conversion_.Convert(text, out, values));
}

std::optional<std::string> WorthExample(std::string_view country, std::string_view amount,
                                        std::string_view from, int from_year, std::string_view to,
                                        int to_year, int decimals, const Separators& write) {
  const PriceSeries* series = SeriesOfCountry(country);
  if (!series || WorthConversion::Check(*series, from_year, to_year) != WorthError::kNone) {
    return std::nullopt;
  }
  const Money* from_money = FindMoney(country, from, from_year);
  const Money* to_money = FindMoney(country, to, to_year);
  if (!from_money || !to_money || decimals < 0 || decimals > 18) return std::nullopt;
  const WorthConversion worth(*series, *from_money, from_year, *to_money, to_year, decimals,
                              kPublished, write);
  std::string out;
  if (worth.Convert(amount, out) != WorthError::kNone) return std::nullopt;
  return out;
}

}  // namespace kolvane
