// An icon of the style's that is looked up when it is first drawn.
//
// The style's standard icons come from the desktop's icon theme, with the toolkit's own
// pictures behind it: the first lookup reads the theme's index and loads every image plugin
// installed, work that a window not yet shown does not need.
#pragma once

#include <QIcon>
#include <QStyle>
#include <QWidget>

namespace kolvane {

// The icon `which` of `widget`'s style (the application's once `widget` is gone), as
// QStyle::standardIcon gives it, found at its first use. It is never null: the caller
// asks for an icon that the style has.
QIcon DeferredStandardIcon(QStyle::StandardPixmap which, QWidget& widget);

}  // namespace kolvane
