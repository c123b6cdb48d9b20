#include "form/purchasing_power_form.h"

#include <algorithm>
#include <optional>

#include "core/amount_text.h"
#include "core/ascii_text.h"
#include "core/french_plural.h"
#include "core/worth_conversion.h"
#include "core/year_text.h"

namespace kolvane {
namespace {

constexpr int kResultDecimals = 2;
// A year is typed in four digits: fewer is a year still being typed, not a fault.
constexpr std::size_t kYearDigits = 4;
// A number longer than this (in bytes, groups included) may break after a group separator
// when the sentence wraps: the sentence's width holds about twice as many.
constexpr std::size_t kLongNumber = 24;

constexpr std::string_view kNoBreakSpace = "\u00a0";
constexpr std::string_view kZeroWidthSpace = "\u200b";

// The number of decimals an amount is written with: 2, or all of its own.
int ShownDecimals(const DecimalNumber& number) {
  return number.Exponent() < -kResultDecimals ? -number.Exponent() : kResultDecimals;
}

std::string Text(std::string_view text) { return std::string(text); }

// "12 500,00 F de 1975": no break between the number and its unit, nor after "de".
std::string Amount(const std::string& number, std::string_view unit, int year) {
  return number + Text(kNoBreakSpace) + Text(unit) + " de" + Text(kNoBreakSpace) +
         std::to_string(year);
}

// The line for a year that `text` does not give; `which` names the field: "du montant",
// "de comparaison". A year still being typed gets a hint, not a reason.
struct YearLine {
  std::string text;
  bool fault;
};

std::optional<YearLine> YearProblem(const PriceSeries& series, std::string_view text,
                                    const char* which) {
  const std::string years = YearsOf(series);
  const std::string_view typed = TrimBlanks(text);
  const std::optional<int> year = ReadYear(text);
  if (typed.empty() || (year && typed.size() < kYearDigits))
    return YearLine{std::string("Tapez l'année ") + which + " (" + years + ").", false};
  if (!year)
    return YearLine{std::string("L'année ") + which + " doit s'écrire en chiffres (" + years + ").",
                    true};
  if (*year < series.first_year)
    return YearLine{"Pas d'indice des prix pour " + std::string(series.country_with_article) +
                        " avant " + std::to_string(series.first_year) + ".",
                    true};
  if (*year > series.LastYear())
    return YearLine{"Pas encore d'indice des prix pour " + std::to_string(*year) +
                        " : le dernier est celui de " + std::to_string(series.LastYear()) + ".",
                    true};
  return std::nullopt;
}

// "d'avant 1945", or "de 1946" where the rough years are one year.
std::string RoughYears(const PriceSeries& series) {
  if (series.rough_before - series.first_year == 1)
    return "de " + std::to_string(series.first_year);
  return "d'avant " + std::to_string(series.rough_before);
}

std::string Warning(const PriceSeries& series) {
  std::string warning = "Résultat approximatif : l'indice des prix " + RoughYears(series);
  switch (series.rough_cause) {
    case RoughCause::kFewDigits:
      warning += " n'a qu'un ou deux chiffres significatifs";
      break;
    case RoughCause::kPartOfYear:
      warning += " ne couvre qu'une partie de l'année";
      break;
    case RoughCause::kReconstructed:
      warning += " est une reconstitution historique";
      break;
  }
  if (series.rough_spread_percent > 0)
    warning += " (ses éditions diffèrent jusqu'à " + std::to_string(series.rough_spread_percent) +
               Text(kNoBreakSpace) + "%)";
  return warning + ".";
}

std::string AmountProblem(WorthError error) {
  switch (error) {
    case WorthError::kNotANumber:
      return "Le montant n'est pas un nombre.";
    case WorthError::kBeyondLimits:
      return "Ce montant dépasse les limites du calcul (" +
             std::to_string(kWorthMostIntegerDigits) + " chiffres entiers et " +
             std::to_string(kWorthMostDecimals) + " décimales au plus).";
    default:
      return {};
  }
}

}  // namespace

PowerFormAnswer AnswerPurchasingPower(const PriceSeries& series, const PowerFormFields& fields,
                                      const Separators& seps) {
  PowerFormAnswer answer;
  // Each list shows its money as soon as its year is one of the series.
  const std::optional<int> from_year = ReadYear(fields.from_year);
  const std::optional<int> to_year = ReadYear(fields.to_year);
  const std::string_view country = series.country_code;
  answer.amount_money = fields.amount_money;
  if (!answer.amount_money && from_year && series.HasYear(*from_year))
    answer.amount_money = &MoneyOfYear(country, *from_year);
  answer.result_money = fields.result_money;
  if (!answer.result_money && to_year && series.HasYear(*to_year))
    answer.result_money = &MoneyOfYear(country, *to_year);

  auto hint = [&answer](std::string text) {
    answer.spoken = text;
    answer.sentence = std::move(text);
    return answer;
  };
  auto fault = [&answer](PowerField field, std::string text) {
    answer.fault = field;
    answer.spoken = text;
    answer.problem = std::move(text);
    return answer;
  };

  if (TrimBlanks(fields.amount).empty()) return hint("Tapez un montant.");
  // The amount is read before the years, so that a fault in it shows at once.
  if (!ReadAmount(TrimBlanks(fields.amount), seps))
    return fault(PowerField::kAmount, AmountProblem(WorthError::kNotANumber));
  if (auto line = YearProblem(series, fields.from_year, "du montant"))
    return line->fault ? fault(PowerField::kFromYear, std::move(line->text))
                       : hint(std::move(line->text));
  if (auto line = YearProblem(series, fields.to_year, "de comparaison"))
    return line->fault ? fault(PowerField::kToYear, std::move(line->text))
                       : hint(std::move(line->text));

  const Money& from = *answer.amount_money;
  const Money& to = *answer.result_money;
  const WorthConversion worth(series, from, *from_year, to, *to_year, kResultDecimals, seps, seps);
  std::string value;
  ConvertedAmount values;
  if (const WorthError error = worth.Convert(TrimBlanks(fields.amount), value, values);
      error != WorthError::kNone) {
    return fault(PowerField::kAmount, AmountProblem(error));
  }
  const bool amount_plural = TakesFrenchPlural(values.amount);
  const bool value_plural = TakesFrenchPlural(values.result);
  const std::string amount_text = WriteAmount(values.amount, ShownDecimals(values.amount), seps);
  const std::string verb = amount_plural ? " valent autant que " : " vaut autant que ";

  answer.answered = true;
  answer.sentence = Amount(amount_text, from.Shown(amount_plural), *from_year) + verb +
                    Amount(value, to.Shown(value_plural), *to_year);
  answer.spoken = amount_text + ' ' + Text(amount_plural ? from.Plural() : from.Singular()) +
                  " de " + std::to_string(*from_year) + verb + value + ' ' +
                  Text(value_plural ? to.Plural() : to.Singular()) + " de " +
                  std::to_string(*to_year);
  answer.value_money = Text(to.Plural()) + " de" + Text(kNoBreakSpace) + std::to_string(*to_year);
  answer.value = std::move(value);
  const WorthBasis basis = worth.basis();
  if (basis.rough) answer.warning = Warning(series);
  if (basis.leans_on_link)
    answer.link_note = "Résultat calculé par le raccord en " + std::to_string(series.link_year) +
                       " des deux indices de " + Text(series.country_with_article) + ".";
  return answer;
}

std::string BreakableSentence(std::string_view sentence, std::size_t longest) {
  // A word ends at a plain or a no-break space; a number's groups are parted by narrow
  // no-break spaces inside it.
  constexpr std::string_view kGroup = "\u202f";
  std::string out;
  std::size_t at = 0;
  while (at <= sentence.size()) {
    std::size_t end = std::min(sentence.find(' ', at), sentence.find(kNoBreakSpace, at));
    if (end == std::string_view::npos) end = sentence.size();
    std::string_view word = sentence.substr(at, end - at);
    if (word.size() > kLongNumber) {
      std::size_t kept = 0;
      for (std::size_t group; (group = word.find(kGroup)) != std::string_view::npos;) {
        if (kept + group > longest) {
          out += "…";
          word = {};
          break;
        }
        out += word.substr(0, group + kGroup.size());
        out += kZeroWidthSpace;
        kept += group + kGroup.size();
        word.remove_prefix(group + kGroup.size());
      }
    }
    out += word;
    if (end == sentence.size()) break;
    const std::size_t gap =
        sentence.substr(end).starts_with(kNoBreakSpace) ? kNoBreakSpace.size() : 1;
    out += sentence.substr(end, gap);
    at = end + gap;
  }
  return out;
}

std::string MoneyChoiceText(const Money& money) {
  std::string text(money.Plural());
  if (!money.symbol.empty()) text += " (" + Text(money.symbol) + ")";
  return text;
}

std::string SourceLine(const PriceSeries& series) {
  // A citation that its publisher words opens with its own "Source" or "Quelle".
  const std::string_view source = series.source;
  if (source.starts_with("Source") || source.starts_with("Quelle")) return std::string(source);
  return "Source : " + std::string(source);
}

std::string YearsOf(const PriceSeries& series) {
  return std::to_string(series.first_year) + " à " + std::to_string(series.LastYear());
}

std::string ToYearAfterCountryChange(const PriceSeries& before, const PriceSeries& after,
                                     std::string_view to_year) {
  const std::string_view text = TrimBlanks(to_year);
  if (text.empty() || text == std::to_string(before.LastYear()))
    return std::to_string(after.LastYear());
  return std::string(to_year);
}

int SeriesIndexOfCurrency(std::string_view currency_code, int otherwise) {
  const std::string_view country = CountryOfMoney(currency_code);
  const PriceSeries* series = country.empty() ? nullptr : SeriesOfCountry(country);
  if (!series) return otherwise;
  return static_cast<int>(series - AllPriceSeries().data());
}

}  // namespace kolvane
