// The window and kolvane-convert give the same result text for the same amount: the window's
// converter, wired to plain holders, against the real program under the same locale. Where
// they differ, it is by the window's own rules alone: an amount or result past the extended
// range is refused, and a result from 10^18 on is written in general format.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/amount_text.h"
#include "core/decimal_text.h"
#include "tests/cli/program_run.h"
#include "tests/form/conversion_fixture.h"

namespace kolvane::testing {
namespace {

// Amounts written with "." as the decimal separator, none of them zero (the window shows a
// zero amount as "0") and none grouped (the window reads no grouping).
const char* const kAmounts[] = {
    // The fixed-width path.
    "1", "100", "1000", "0.01", "-0.005", "1234.56", "-42.4242", "7.", ".5", "0.0001",
    "123456789.123456789", "999999999999999999",
    // The general path: a sign, blanks, an exponent, more than 18 digits.
    "+12.5", " 12.5 ", "1.5E3", "-2.5e-2", "1E-20", "12345678901234567890.5", "1E20",
    "0.000000000000000000001234", "1E4931", "1E5000",
    // Not numbers.
    "12a", "1.5.0", "", "-", "E5"};

struct Locale {
  std::string name;
  Separators seps;
};

// `amount` with the locale's decimal separator in place of ".".
std::string Written(const char* amount, const Separators& seps) {
  std::string out;
  for (const char* c = amount; *c != '\0'; ++c)
    out += *c == '.' ? Utf8(seps.decimal) : std::string(1, *c);
  return out;
}

// The window's text for kolvane-convert's `line`, by the window's own rules.
std::string WindowText(const std::string& line, const Separators& seps) {
  if (line.empty()) return "refused";
  const DecimalNumber result = *ReadAmount(line, seps);
  if (!ToExtended(result)) return "refused";
  if (result.IntegerDigits() > 18) return NumberToText(result, seps);
  return line;
}

TEST(WindowAndProgram, GiveTheSameResultText) {
  const Locale locales[] = {{"fr_FR.UTF-8", FrenchSeparators()},
                            {"en_US.UTF-8", EnglishSeparators()}};
  for (const Locale& locale : locales) {
    std::string input;
    for (const char* amount : kAmounts) input += Written(amount, locale.seps) + "\n";
    for (const Currency& currency : WindowCurrencies()) {
      for (const bool euro : {true, false}) {
        for (const bool rounded : {true, false}) {
          std::vector<std::string> args;
          if (!rounded) args.push_back("--precise");
          args.insert(args.end(), {"-", euro ? "EUR" : std::string(currency.code),
                                   euro ? std::string(currency.code) : "EUR"});
          const ProgramRun run = RunConvert(args, locale.name, input);
          ASSERT_EQ(run.status, 1) << run.err;  // the amounts that are not numbers
          std::vector<std::string> lines;
          for (std::size_t at = 0, end; (end = run.out.find('\n', at)) != std::string::npos;
               at = end + 1) {
            lines.push_back(run.out.substr(at, end - at));
          }
          ASSERT_EQ(lines.size(), std::size(kAmounts));

          for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(locale.name + " " + std::string(currency.code) +
                         (euro ? " from EUR, " : " to EUR, ") + (rounded ? "2" : "4") +
                         " decimals, amount \"" + kAmounts[i] + "\"");
            ConverterFixture window(locale.seps);
            window.converter.ImageClick(currency.flag);
            window.state.Euro = euro;
            window.checkbox1.SetChecked(rounded);
            window.edit1.SetText(Written(kAmounts[i], locale.seps));
            const bool refused = window.edit1.Text().empty() && window.Result() == "0";
            EXPECT_EQ(refused ? "refused" : window.Result(), WindowText(lines[i], locale.seps));
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace kolvane::testing
