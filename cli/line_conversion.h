// The line modes of kolvane-convert: one amount of the command line, or a line of standard
// input at a time, through any conversion whose Convert(text, out) appends its result and
// returns its outcome, read once.
#pragma once

#include <stdio_ext.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "cli/exit_status.h"
#include "cli/line_source.h"
#include "cli/output_stream.h"
#include "cli/power_amount.h"
#include "cli/power_refusal.h"
#include "cli/refusal_text.h"
#include "core/text_conversion.h"

namespace kolvane {

// What the line modes need of a conversion's outcome: whether it converted, and in words why
// not.
inline bool Converted(AmountError error) { return error == AmountError::kNone; }
inline bool Converted(const PowerConverted& result) { return result.ok(); }
inline std::string Refusal(const TextConversion&, AmountError error, std::string_view text) {
  return RefusalText(error, text);
}
inline std::string Refusal(const YearAmountConverter& conversion, const PowerConverted& result,
                           std::string_view text) {
  return PowerRefusalText(result, text, conversion.code(), conversion.to_code());
}

// Converts `in` line by line with `conversion`, whose Convert(text, out) appends the result
// and returns the outcome, read once.
template <typename Conversion>
bool ConvertLines(const Conversion& conversion, bool line_buffered, std::FILE* in, std::FILE* out,
                  std::FILE* err) {
  // On a terminal, or when asked, each result is delivered as soon as its line is read;
  // elsewhere the input is read and the output written in large blocks.
  const bool interactive = line_buffered || isatty(fileno(out));
  bool all_converted = true;
  long long number = 0;
  constexpr std::size_t kBlock = 1 << 16;
  std::string block;
  block.reserve(kBlock + 256);
  // One thread reads and writes: stdio need not lock the streams on every call.
  __fsetlocking(in, FSETLOCKING_BYCALLER);
  __fsetlocking(out, FSETLOCKING_BYCALLER);
  const auto flush = [&] {
    Write(out, block);
    block.clear();
  };
  LineSource lines(in, interactive);
  for (std::string_view line; lines.Next(line);) {
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    const auto outcome = conversion.Convert(line, block);
    if (!Converted(outcome)) {
      all_converted = false;
      Complain(err, "ligne " + std::to_string(number) + " : " + Refusal(conversion, outcome, line));
    }
    block += '\n';
    if (interactive || block.size() >= kBlock) {
      flush();
      if (interactive) std::fflush(out);
      if (std::ferror(out)) break;  // nothing more can be delivered; Finish reports it
    }
  }
  flush();
  if (std::ferror(in)) {
    Complain(err,
             "lecture de l'entrée standard interrompue après la ligne " + std::to_string(number));
    all_converted = false;
  }
  return all_converted;
}

// One amount given on the command line, or "-" for one a line from `in`.
template <typename Conversion>
int ConvertOperand(const Conversion& conversion, const CliOptions& options, std::FILE* in,
                   std::FILE* out, std::FILE* err) {
  const std::string_view amount = options.amount;
  bool all_converted = true;
  if (amount == "-") {
    all_converted = ConvertLines(conversion, options.line_buffered, in, out, err);
  } else {
    std::string result;
    const auto outcome = conversion.Convert(amount, result);
    all_converted = Converted(outcome);
    Write(out, result + "\n");
    if (!all_converted) Complain(err, Refusal(conversion, outcome, amount));
  }
  return Finish(out, err, all_converted ? kExitConverted : kExitBadLine);
}

}  // namespace kolvane
