// Keeping a top-level window above the others.
//
// Linux: QWidget::setWindowFlags re-creates the native window, which hides it and drops
// its shape; QWindow::setFlag changes a created window in place (on X11 through
// _NET_WM_STATE_ABOVE, which the window manager honours). Either way the caller applies
// the shape again afterwards.
#pragma once

#include <QWidget>

namespace kolvane {

void SetStaysOnTop(QWidget& window, bool on);

}  // namespace kolvane
