/*
 * Builds one fixed light palette from Qt's nine-colour constructor, then sets further roles one by
 * one.
 */
#include "ui/design/design_palette.h"

namespace kolvane {

QPalette DesignPalette() {
  const QColor face(240, 240, 240), black(0, 0, 0), white(255, 255, 255);
  // In order: window text, button, light, dark, mid, text, bright text, base and window.
  QPalette palette(black, face, white, QColor(160, 160, 160), QColor(200, 200, 200), black, white,
                   white, face);
  palette.setColor(QPalette::Shadow, QColor(105, 105, 105));
  palette.setColor(QPalette::AlternateBase, QColor(245, 245, 245));
  palette.setColor(QPalette::Highlight, QColor(0, 90, 190));
  palette.setColor(QPalette::HighlightedText, white);
  palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
  palette.setColor(QPalette::ToolTipText, black);
  palette.setColor(QPalette::PlaceholderText, QColor(110, 110, 110));
  palette.setColor(QPalette::Link, QColor(0, 0, 200));
  const QColor greyed(110, 110, 110);
  // Only the disabled group is greyed; active and inactive keep the colours above.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, greyed);
  return palette;
}

}  // namespace kolvane
