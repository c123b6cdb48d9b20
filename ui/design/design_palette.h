// The window's own colours: the light palette its painted design was drawn for, whatever
// the desktop's (a dark desktop palette would put light text on the cream band).
#pragma once

#include <QPalette>

namespace kolvane {

// Button faces of light grey, white fields with black text, a blue selection.
QPalette DesignPalette();

}  // namespace kolvane
