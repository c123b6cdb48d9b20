/*
 * Registers one accessibility factory that gives a screen reader two views of top-level widgets. A
 * window marked by ReadAsWindow gets Qt's plain widget interface with role Window. An exact
 * QWidget top-level gets WindowView, which lists only child widgets that are neither windows nor
 * marked hidden, and rebuilds that list on every query so indexes follow the current marks. Both
 * marks are dynamic properties, and each setter installs the factory first, since
 * InstallReaderFactory ignores repeats.
 */
#include "ui/accessibility/reader_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>

#include "ui/accessibility/reader_interface.h"

namespace kolvane {
namespace {

constexpr char kHidden[] = "kolvaneReaderHidden";
constexpr char kWindow[] = "kolvaneReaderWindow";

// A null object counts as shown, since childAt's result may have no object.
bool Hidden(const QObject* object) { return object && object->property(kHidden).toBool(); }

class WindowView : public QAccessibleWidget {
 public:
  explicit WindowView(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

  int childCount() const override { return static_cast<int>(Shown().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> shown = Shown();
    // Indexes count only shown children, so they shift when a child is marked hidden.
    if (index < 0 || index >= shown.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(shown[index]);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    return static_cast<int>(Shown().indexOf(qobject_cast<QWidget*>(child->object())));
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    QAccessibleInterface* found = QAccessibleWidget::childAt(x, y);
    // Qt's lookup may land on a marked child; that point then reports no child instead of exposing
    // it.
    return found && Hidden(found->object()) ? nullptr : found;
  }

 private:
  // Looked at for every question: a child may be hidden after the view was made.
  QList<QWidget*> Shown() const {
    QList<QWidget*> shown;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (!child || child->isWindow() || Hidden(child)) continue;
      shown.append(child);
    }
    return shown;
  }
};

// The key is the class name: only plain QWidget windows, never a dialog, a frame or any
// other kind of window Qt describes better.
QAccessibleInterface* WindowViewInterface(const QString& key, QObject* object) {
  if (!object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  // The window mark is checked before the key, so it applies whatever the widget's class.
  if (widget->isWindow() && object->property(kWindow).toBool())
    return new QAccessibleWidget(widget, QAccessible::Window);
  if (key != QLatin1String("QWidget")) return nullptr;
  if (!widget->isWindow() || object->metaObject() != &QWidget::staticMetaObject) return nullptr;
  return new WindowView(widget);
}

}  // namespace

void InstallReaderView() { InstallReaderFactory(&WindowViewInterface); }

void ReadAsWindow(QWidget& window) {
  InstallReaderView();
  window.setProperty(kWindow, true);
}

void HideFromReader(QWidget& widget) {
  InstallReaderView();
  widget.setProperty(kHidden, true);
}

}  // namespace kolvane
