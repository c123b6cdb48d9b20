/*
 * Derives fixed-size hints from earlier ones by pinning the minimum and maximum to one size.
 */
#include "ui/platform/wm_size_hints.h"

namespace kolvane {

WmSizeHints FixedSizeHints(const WmSizeHints& written, QSize size) {
  WmSizeHints hints = written;
  // Both the flags and the values of base size and increment are cleared.
  hints.flags &= ~(WmSizeHints::kBaseSize | WmSizeHints::kResizeIncrement);
  hints.flags |= WmSizeHints::kMinSize | WmSizeHints::kMaxSize;
  hints.min_width = hints.max_width = size.width();
  hints.min_height = hints.max_height = size.height();
  hints.width_increment = hints.height_increment = 0;
  hints.base_width = hints.base_height = 0;
  return hints;
}

}  // namespace kolvane
