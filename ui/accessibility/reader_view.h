// What a screen reader finds in the program's plain windows: their children less the
// pictures that only decorate.
#pragma once

#include <QWidget>

namespace kolvane {

// Makes every plain top-level QWidget a reader's window (role Window) whose hidden
// children it does not list. Call it before the first window is made: Qt keeps the view
// of a window it has been asked about once.
void InstallReaderView();

// Makes `window`, a dialog, a reader's window (role Window, all its children listed). Call it
// before the reader first asks about the window.
void ReadAsWindow(QWidget& window);

// Leaves `widget`, a child of a plain window, out of what a reader finds there: for
// pictures that only decorate.
void HideFromReader(QWidget& widget);

}  // namespace kolvane
