// The window's command line: --help and --version, and nothing else of its own (the toolkit
// takes its options, -platform, -display and the like, before the program sees them).
#pragma once

#include <QStringList>
#include <optional>
#include <string>

namespace kolvane {

// What the command line asks for when it does not simply start the window.
struct CommandLineAnswer {
  int exit_code = 0;
  std::string out;  // for standard output
  std::string err;  // for standard error
};

// `arguments` still holding the toolkit's options: the answer to --help or --version, which
// need no display; nullopt otherwise (the window starts, and options are checked by
// CheckArguments once the toolkit has taken its own).
std::optional<CommandLineAnswer> AnswerInformationOptions(const QStringList& arguments);

// `arguments` once the toolkit has taken its own: a French message and exit code 2 for an
// unknown option or an argument; nullopt when there is nothing left to refuse.
std::optional<CommandLineAnswer> CheckArguments(const QStringList& arguments);

// The raw arguments of main().
QStringList RawArguments(int argc, char** argv);

// Prints the answer; returns its exit code.
int Deliver(const CommandLineAnswer& answer);

}  // namespace kolvane
