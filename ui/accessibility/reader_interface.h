// A widget class's own accessible interface: what a screen reader is told of it instead of
// Qt's default description.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>

namespace kolvane {

// Installs `factory` for the whole program, once however often it is called. Call it from
// the constructor of the widgets it describes: the factory must be in place before a screen
// reader first asks for one of them.
void InstallReaderFactory(QAccessible::InterfaceFactory factory);

// The common case: every `Widget` (a Q_OBJECT class) is described by an `Interface`, a
// QAccessibleInterface made from a `Widget*`.
template <class Widget, class Interface>
void InstallReaderInterface() {
  InstallReaderFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
    if (auto* widget = qobject_cast<Widget*>(object)) return new Interface(widget);
    return nullptr;
  });
}

}  // namespace kolvane
