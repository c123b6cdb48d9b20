// The application's icon: the windows' and the notification area's, true colour at every
// size drawn.
//
// On X a window's icon travels as its pixels at every size (_NET_WM_ICON, some 350 KB here):
// given before the main window is shown, it is built and sent before the window's first
// frame. So it is given once a window has painted its first frame, and the desktop shows it
// a moment after the window.
#pragma once

#include <QIcon>

namespace kolvane {

// The built-in pictures, at every size.
QIcon ApplicationIcon();

// Makes ApplicationIcon() the application's window icon as soon as any window has painted
// its first frame. Needs the application object; call it before the first window is shown.
void SetApplicationIconAfterFirstFrame();

}  // namespace kolvane
