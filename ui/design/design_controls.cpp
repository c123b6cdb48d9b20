/*
 * Builds QFonts from family lists tried in order, with a pixel size and weight.
 */
#include "ui/design/design_controls.h"

namespace kolvane {

QFont Face(const QStringList& families, int pixel_size, bool bold) {
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(pixel_size);
  font.setBold(bold);
  return font;
}

QFont SansFace(int pixel_size, bool bold) {
  // Liberation Sans first; the generic sans-serif family serves when it is absent.
  return Face({QStringLiteral("Liberation Sans"), QStringLiteral("sans-serif")}, pixel_size, bold);
}

QFont ScriptFace(int pixel_size) {
  return Face(
      {QStringLiteral("Z003"), QStringLiteral("URW Chancery L"), QStringLiteral("sans-serif")},
      pixel_size);
}

}  // namespace kolvane
