// The size hints an X11 window gives its window manager: the WM_NORMAL_HINTS property,
// of type WM_SIZE_HINTS (ICCCM 4.1.2.3), eighteen 32-bit fields in this order.
#pragma once

#include <QSize>
#include <cstdint>

namespace kolvane {

struct WmSizeHints {
  // The flags: which fields the window gives.
  static constexpr uint32_t kUserPosition = 1 << 0;
  static constexpr uint32_t kUserSize = 1 << 1;
  static constexpr uint32_t kProgramPosition = 1 << 2;
  static constexpr uint32_t kProgramSize = 1 << 3;
  static constexpr uint32_t kMinSize = 1 << 4;
  static constexpr uint32_t kMaxSize = 1 << 5;
  static constexpr uint32_t kResizeIncrement = 1 << 6;
  static constexpr uint32_t kAspect = 1 << 7;
  static constexpr uint32_t kBaseSize = 1 << 8;
  static constexpr uint32_t kGravity = 1 << 9;

  uint32_t flags = 0;
  int32_t x = 0, y = 0, width = 0, height = 0;
  int32_t min_width = 0, min_height = 0;
  int32_t max_width = 0, max_height = 0;
  int32_t width_increment = 0, height_increment = 0;
  int32_t min_aspect_x = 0, min_aspect_y = 0, max_aspect_x = 0, max_aspect_y = 0;
  int32_t base_width = 0, base_height = 0;
  int32_t gravity = 0;

  bool operator==(const WmSizeHints&) const = default;
};
static_assert(sizeof(WmSizeHints) == 18 * 4, "the property's layout");

// The hints of a window of the fixed size `size` (in the display's pixels), from those
// written before: its position, gravity and aspect kept; the minimum and the maximum both
// `size`; no base size and no resize increment, which have no meaning for a size that
// cannot change.
WmSizeHints FixedSizeHints(const WmSizeHints& written, QSize size);

}  // namespace kolvane
