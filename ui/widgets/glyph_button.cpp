/*
 * Paints a push button's bevel through the style with text, icon and focus removed. It then
 * centres the icon at iconSize, one pixel down and right while pressed, and adds the window's
 * focus frame.
 */
#include "ui/widgets/glyph_button.h"

#include <QPainter>
#include <QStyleOptionButton>

#include "ui/widgets/focus_frame.h"

namespace kolvane {

void GlyphButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // Text and icon are cleared so the style draws the face alone.
  option.text.clear();
  option.icon = QIcon();
  option.state &= ~QStyle::State_HasFocus;  // the window's own frame shows the focus
  style()->drawControl(QStyle::CE_PushButtonBevel, &option, &p, this);
  const int shift = isDown() ? 1 : 0;
  const QSize glyph_size = iconSize();
  // Centred by the icon size, not the icon's own pixmap. Example: width 40 and icon width 16 give
  // x = 12, or 13 while pressed.
  const QRect glyph((width() - glyph_size.width()) / 2 + shift,
                    (height() - glyph_size.height()) / 2 + shift, glyph_size.width(),
                    glyph_size.height());
  icon().paint(&p, glyph, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
  if (hasFocus()) DrawFocusFrame(p, rect());
}

}  // namespace kolvane
