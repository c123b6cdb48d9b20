// kolvane-convert's purchasing-power modes: the worth of amounts of a year (or of each
// record's year) in the money of another.
#pragma once

#include <cstdio>

#include "cli/arguments.h"
#include "core/number_text.h"

namespace kolvane {

// The exit status.
int RunPurchasingPower(const CliOptions& options, const Separators& seps, std::FILE* in,
                       std::FILE* out, std::FILE* err);

}  // namespace kolvane
