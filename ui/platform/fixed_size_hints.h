// Size hints that say a fixed-size top-level window is of a fixed size, on X11.
//
// Qt 6.4's xcb platform, whenever it scales (QT_SCALE_FACTOR), writes every top-level's
// WM_NORMAL_HINTS with a resize increment of the scale factor and a base size of minus it:
// at scale 2, increments of 2 and a base of -2 x -2, even where the minimum equals the
// maximum. jwm 2.4 takes a window for a fullscreen one when it maps it if its minimum
// equals its maximum and the minimum times the increment reaches the screen's size: at
// scale 2, the 672 x 646 window on a 1280 x 1024 screen was made 1280 x 1024.
//
// Qt writes its hints at every showing, move and change of size limits, and at a showing
// writes them and maps the window in one call. So the window's QWindow is given no maximum
// (Qt's hints then carry the minimum alone, which no window manager reads as fixed), and
// every time Qt has written, the hints are written again as the window's fixed size, with
// no base size and no increment. The widget keeps its own fixed size.
//
// Elsewhere than on X11 it does nothing: the platform's own hints stand.
#pragma once

#include <QWidget>

namespace kolvane {

// For a window whose minimum and maximum sizes are equal; before it is first shown.
void KeepFixedSizeHints(QWidget& window);

}  // namespace kolvane
