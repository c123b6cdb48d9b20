// kolvane-convert's exit statuses.
#pragma once

namespace kolvane {

inline constexpr int kExitConverted = 0;
inline constexpr int kExitBadLine = 1;  // an amount could not be converted, or writing failed
inline constexpr int kExitUsage = 2;

}  // namespace kolvane
