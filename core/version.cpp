/*
 * Builds the line printed for --version from the program's name.
 */
#include "core/version.h"

namespace kolvane {

std::string VersionLine(std::string_view program) {
  // KOLVANE_VERSION is joined as an adjacent string literal.
  return std::string(program) + " (Kolvane) " KOLVANE_VERSION "\n";
}

}  // namespace kolvane
