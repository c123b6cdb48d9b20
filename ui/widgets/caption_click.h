// A check box whose caption is a label of its own, as the main window's two boxes are.
#pragma once

#include <QAbstractButton>
#include <QLabel>

namespace kolvane {

// Makes `caption` the caption of `box`: a left click on it toggles the box (and gives it
// the focus, as a click on the box does), a screen reader names the box by the caption's
// text and knows the caption as its label. The caption's text is taken now.
void BindCaption(QLabel& caption, QAbstractButton& box);

}  // namespace kolvane
