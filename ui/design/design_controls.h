// What every form's design does to make a control: create it named and placed, and give
// it one of the design's faces.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <utility>

namespace kolvane {

// A control owned by `parent` whose object name is `name` (its design name). Arguments
// before the parent go to the control's constructor first.
template <class Control, class... Args>
Control* NamedControl(QWidget& parent, const char* name, Args&&... args) {
  auto* control = new Control(std::forward<Args>(args)..., &parent);
  control->setObjectName(QString::fromLatin1(name));
  return control;
}

// A named control at `place`, in its parent's coordinates.
template <class Control, class... Args>
Control* CreateControl(QWidget& parent, const char* name, QRect place, Args&&... args) {
  auto* control = NamedControl<Control>(parent, name, std::forward<Args>(args)...);
  control->setGeometry(place);
  return control;
}

// The design's faces are Windows fonts; these are their nearest free look-alikes in Debian
// (fonts-liberation, fonts-urw-base35), with the desktop's sans face behind them.
QFont Face(const QStringList& families, int pixel_size, bool bold = false);
QFont SansFace(int pixel_size, bool bold = false);
QFont ScriptFace(int pixel_size);

}  // namespace kolvane
