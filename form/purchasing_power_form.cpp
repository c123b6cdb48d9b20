#include "form/purchasing_power_form.h"

#include <optional>

#include "core/amount_text.h"
#include "core/purchasing_power.h"

namespace kolvane {
namespace {

constexpr int kResultDecimals = 2;
constexpr int kMostDecimals = 18;

// How a money is written after an amount on screen and said by a voice, where the series'
// own names are not the window's: the markka is said by its Finnish name, as a reader meets
// it on an old document. Old moneys have no symbol of their own here: their name is
// written, so that they are never taken for the later money of the same code.
struct MoneyWords {
  std::string_view name;  // SeriesMoney::name
  const char* singular;
  const char* plural;
  const char* symbol;  // nullptr: written by name
};

constexpr MoneyWords kMoneyWords[] = {
    {"ancien franc", "ancien franc", "anciens francs", nullptr},
    {"franc", "franc", "francs", "F"},
    {"euro", "euro", "euros", "€"},
    {"schilling", "schilling", "schillings", "S"},
    {"ancien mark finlandais", "ancien markka", "anciens markkaa", nullptr},
    {"mark finlandais", "markka", "markkaa", "mk"},
};

const MoneyWords* WordsOf(const SeriesMoney& money) {
  for (const MoneyWords& words : kMoneyWords)
    if (words.name == money.name) return &words;
  return nullptr;
}

// French puts the plural from 2 on: "1,50 euro", "2,00 euros".
bool TakesPlural(const DecimalNumber& number) {
  if (number.IntegerDigits() > 1) return true;
  if (number.IntegerDigits() < 1) return false;
  return number.Digits().front() >= '2';
}

// A money's name, said after an amount: the window's words, else the series' own.
std::string SpokenName(const SeriesMoney& money, bool plural) {
  if (const MoneyWords* words = WordsOf(money)) return plural ? words->plural : words->singular;
  return std::string(plural ? money.plural : money.name);
}

std::string ShownMoney(const SeriesMoney& money, bool plural) {
  const MoneyWords* words = WordsOf(money);
  return words && words->symbol ? std::string(words->symbol) : SpokenName(money, plural);
}

// The number of decimals an amount is written with: 2, or all of its own.
int ShownDecimals(const DecimalNumber& number) {
  return number.Exponent() < -kResultDecimals ? -number.Exponent() : kResultDecimals;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A year as typed: digits alone, blanks around them left out; nullopt otherwise.
std::optional<int> ReadYear(std::string_view text) {
  text = Trimmed(text);
  if (text.empty() || text.size() > 6) return std::nullopt;
  int year = 0;
  for (char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    year = year * 10 + (c - '0');
  }
  return year;
}

PowerFormAnswer Reason(std::string text) {
  PowerFormAnswer answer;
  answer.sentence = text;
  answer.spoken = std::move(text);
  return answer;
}

// Why `text` gives no year of `series`, or nullopt when it gives one. `which` names the
// field in the sentence: "du montant", "de comparaison".
std::optional<std::string> YearProblem(const PriceSeries& series, std::string_view text,
                                       const char* which) {
  const std::string years = YearsOf(series);
  if (Trimmed(text).empty()) return std::string("Tapez l'année ") + which + " (" + years + ").";
  const std::optional<int> year = ReadYear(text);
  if (!year) return std::string("L'année ") + which + " doit s'écrire en chiffres (" + years + ").";
  if (!series.HasYear(*year))
    return "Pas d'indice des prix en " + std::to_string(*year) + " : choisissez une année " +
           which + " de " + years + ".";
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
    warning +=
        " (ses éditions diffèrent jusqu'à " + std::to_string(series.rough_spread_percent) + " %)";
  return warning + ".";
}

}  // namespace

PowerFormAnswer AnswerPurchasingPower(const PriceSeries& series, const PowerFormFields& fields,
                                      const Separators& seps) {
  // The money beside the amount follows its year as soon as the year is one of the series.
  const std::optional<int> typed_year = ReadYear(fields.from_year);
  std::string amount_money;
  if (typed_year && series.HasYear(*typed_year))
    amount_money = SpokenName(series.MoneyOf(*typed_year), true);
  auto reason = [&amount_money](std::string text) {
    PowerFormAnswer answer = Reason(std::move(text));
    answer.amount_money = amount_money;
    return answer;
  };

  if (Trimmed(fields.amount).empty()) return reason("Tapez un montant.");
  const std::optional<DecimalNumber> amount = ReadAmount(fields.amount, seps);
  if (!amount) return reason("Le montant n'est pas un nombre.");
  // Bounded as the main window bounds its amounts, so that an exponent typed by mistake
  // never asks for millions of digits.
  if (!ToExtended(*amount)) return reason("Ce montant est trop grand pour être calculé.");
  if (amount->Exponent() < -kMostDecimals) {
    return reason("Le montant a plus de " + std::to_string(kMostDecimals) + " décimales.");
  }
  if (auto problem = YearProblem(series, fields.from_year, "du montant")) {
    return reason(std::move(*problem));
  }
  const int from_year = *typed_year;
  const SeriesMoney& from_money = series.MoneyOf(from_year);
  const bool amount_plural = TakesPlural(*amount);
  if (auto problem = YearProblem(series, fields.to_year, "de comparaison")) {
    return reason(std::move(*problem));
  }
  const int to_year = *ReadYear(fields.to_year);
  const SeriesMoney& to_money = series.MoneyOf(to_year);

  const PurchasingPower power(series, to_year, kResultDecimals);
  const PowerResult worth = power.Worth(*amount, from_year);
  if (!worth.ok()) return reason("Ce montant est trop grand pour être calculé.");
  const bool value_plural = TakesPlural(worth.value);
  const std::string amount_text = WriteAmount(*amount, ShownDecimals(*amount), seps);
  const std::string value_text = WriteAmount(worth.value, kResultDecimals, seps);
  const std::string from = " de " + std::to_string(from_year);
  const std::string to = " de " + std::to_string(to_year);
  const std::string verb = amount_plural ? " valent autant que " : " vaut autant que ";

  PowerFormAnswer answer;
  answer.answered = true;
  answer.sentence = amount_text + ' ' + ShownMoney(from_money, amount_plural) + from + verb +
                    value_text + ' ' + ShownMoney(to_money, value_plural) + to;
  answer.spoken = amount_text + ' ' + SpokenName(from_money, amount_plural) + from + verb +
                  value_text + ' ' + SpokenName(to_money, value_plural) + to;
  answer.value = value_text;
  answer.value_money = SpokenName(to_money, true) + to;
  answer.amount_money = std::move(amount_money);
  if (power.IsRough(from_year)) answer.warning = Warning(series);
  return answer;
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
  const std::string_view text = Trimmed(to_year);
  if (text.empty() || text == std::to_string(before.LastYear()))
    return std::to_string(after.LastYear());
  return std::string(to_year);
}

int SeriesIndexOfCurrency(std::string_view currency_code, int otherwise) {
  const PriceSeries* series = SeriesOfMoney(currency_code);
  if (!series) return otherwise;
  return static_cast<int>(series - AllPriceSeries().data());
}

}  // namespace kolvane
