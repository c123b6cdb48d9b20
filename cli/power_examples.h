// The worked examples of the worth of old amounts that --help shows (and the manual page
// made from it), each answered by the engine from the series as built: a new edition of a
// series changes their figures and their years with it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kolvane {

// One example: `amount` ("." as point) of `year`, in the money `from` names of the country
// `country` (empty: the money of the year), into the money `to` names (empty: the money of
// the target year) of `to_year` (by default the series' last year).
struct HelpExample {
  std::string_view country;
  std::string_view amount;
  int year;
  std::string_view from;
  std::string_view to = {};
  std::optional<int> to_year = {};
  bool country_option = false;  // the command names the country with --country
};

// The command line of `example`: "kolvane-convert --year 1975 12500 FRF".
std::string ExampleCommand(const HelpExample& example);

// Its answer as the help writes it: "10 350,97 euros de 2025"; empty when it has none.
std::string ExampleAnswer(const HelpExample& example);

// The examples of --help, each "  $ <command>" then its answer on a line of its own.
std::string WorthExamplesText();

}  // namespace kolvane
