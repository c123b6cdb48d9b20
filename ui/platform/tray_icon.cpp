#include "ui/platform/tray_icon.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include "ui/binding/handler_guard.h"
#include "ui/platform/window_system.h"

namespace kolvane {
namespace {

class SystemTrayHost : public QObject, public TrayHost {
 public:
  SystemTrayHost() {
    icon_.setToolTip(QString::fromUtf8(kTrayIconName));
    connect(&icon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
              if (reason == QSystemTrayIcon::Trigger) Pressed(Qt::LeftButton);
              if (reason == QSystemTrayIcon::Context) Pressed(Qt::RightButton);
            });
  }

  bool Available() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }
  bool Show() override {
    if (!Available()) return false;
    // The application's icon as it is now: it is given after the window's first frame.
    icon_.setIcon(QApplication::windowIcon());
    icon_.show();
    // While the icon can be clicked: the events it is pressed by, and the releases pressed
    // buttons wait for (see eventFilter).
    if (icon_.isVisible()) qApp->installEventFilter(this);
    return icon_.isVisible();
  }
  void Hide() override {
    qApp->removeEventFilter(this);
    pending_button_ = Qt::NoButton;
    pending_ = nullptr;
    icon_.hide();
  }
  bool TakeMenu(QMenu& menu) override {
    icon_.setContextMenu(&menu);
    return true;
  }

 protected:
  // An XEmbed icon's second press within the double-click time arrives as a double click,
  // which Qt reports for the left button alone (and not as a press): the menu reopened at
  // once after Escape would not open. Each press counts, whichever its kind.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonDblClick && watched->inherits("QSystemTrayIconSys"))
      Pressed(static_cast<QMouseEvent*>(event)->button());
    if (event->type() == QEvent::MouseButtonRelease && pending_button_ != Qt::NoButton &&
        static_cast<QMouseEvent*>(event)->button() == pending_button_) {
      pending_button_ = Qt::NoButton;
      // After the release has been delivered, outside Qt's own handling of it.
      QTimer::singleShot(0, this, [action = std::move(pending_)] {
        if (action) action();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // An XEmbed icon reports the press: the action waits for that button's release. Other
  // hosts report a finished click.
  void Pressed(Qt::MouseButton button) {
    const std::function<void()>* action = button == Qt::LeftButton    ? &on_left_release
                                          : button == Qt::RightButton ? &on_right_release
                                                                      : nullptr;
    if (!action) return;
    if (!(QGuiApplication::mouseButtons() & button)) {
      if (*action) (*action)();
      return;
    }
    pending_button_ = button;
    pending_ = *action;
  }

  QSystemTrayIcon icon_;
  Qt::MouseButton pending_button_ = Qt::NoButton;
  std::function<void()> pending_;
};

TrayHostMaker& Maker() {
  static TrayHostMaker maker;
  return maker;
}

}  // namespace

std::unique_ptr<TrayHost> MakeSystemTrayHost() { return std::make_unique<SystemTrayHost>(); }

TrayHostMaker SetTrayHostMaker(TrayHostMaker maker) { return std::exchange(Maker(), maker); }

TrayIcon::TrayIcon(QWidget& window)
    : window_(window), host_(Maker() ? Maker()() : MakeSystemTrayHost()) {
  restaurer1_ = menu_.addAction(QStringLiteral("Restaurer"));
  restaurer1_->setObjectName(QStringLiteral("Restaurer1"));
  quitter1_ = menu_.addAction(QStringLiteral("Quitter"));
  quitter1_->setObjectName(QStringLiteral("Quitter1"));
  menu_.setObjectName(QStringLiteral("PopupMenu1"));
  host_->on_left_release = [this] { RunHandler([this] { Restore(); }); };
  if (WindowSystem().places_windows || !host_->TakeMenu(menu_))
    host_->on_right_release = [this] { RunHandler([this] { menu_.popup(QCursor::pos()); }); };
}

TrayIcon::~TrayIcon() {
  window_.removeEventFilter(this);
  host_->on_left_release = nullptr;
  host_->on_right_release = nullptr;
  try {
    if (visible_) host_->Hide();
  } catch (...) {
    // The icon goes with the process anyway.
  }
  host_.reset();  // before the menu it may hold
}

void TrayIcon::SetVisible(bool visible) {
  if (visible == visible_) return;
  if (visible) {
    if (!host_->Available() || !host_->Show()) throw ETrayIconError(kCannotCreateIcon);
    visible_ = true;
    window_.installEventFilter(this);
  } else {
    window_.removeEventFilter(this);
    visible_ = false;
    host_->Hide();
  }
}

void TrayIcon::Restore() {
  if (window_.isMinimized()) window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
  if (OnRestore) OnRestore();
}

bool TrayIcon::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::WindowStateChange) {
    auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if (window_.isMinimized()) {
      QTimer::singleShot(0, this, [this] {
        if (visible_) RunHandler([this] { window_.hide(); });
      });
    } else if (change->oldState() & Qt::WindowMinimized) {
      QTimer::singleShot(0, this, [this] {
        if (visible_) RunHandler([this] { Restore(); });
      });
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace kolvane
