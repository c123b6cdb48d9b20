// The notification-area icon TrayIcon1 and its menu PopupMenu1 ("Restaurer", "Quitter").
//
// Linux: the icon needs a notification area (an XEmbed tray such as trayer, or a
// StatusNotifier host). QSystemTrayIcon::isSystemTrayAvailable() tells whether there is
// one; without it the icon cannot be shown, and the window must stay. Qt reports presses
// on an XEmbed icon; the restore and the menu wait for the button's release. On Wayland a
// program cannot place a menu at the cursor: there the StatusNotifier host shows the menu,
// which Qt exports on the session bus.
#pragma once

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QWidget>
#include <functional>
#include <memory>
#include <stdexcept>

namespace kolvane {

// A notification area that refused the icon, raised from TrayIcon1's operations.
class ETrayIconError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr char kCannotCreateIcon[] = "Cannot Create System Shell Notification Icon";

// The icon's name (its tooltip), which tells a screen reader's user how to bring the window
// back, and what the reader says as the window hides (both UTF-8).
inline constexpr char kTrayIconName[] =
    "Kolvane : un clic rétablit la fenêtre ; menu : Restaurer, Quitter";
inline constexpr char kInTrayNotice[] =
    "Kolvane est dans la zone de notification : un clic sur son icône rétablit la fenêtre, "
    "son menu offre Restaurer et Quitter";

// What the icon needs from the desktop; tests put a fake in its place.
class TrayHost {
 public:
  virtual ~TrayHost() = default;
  // There is a notification area to show the icon in.
  virtual bool Available() const = 0;
  // Adds the icon; false when the notification area did not take it.
  virtual bool Show() = 0;
  virtual void Hide() = 0;
  // Hands the icon's menu to the notification area, which then opens it itself on a right
  // click; false where it cannot (the program opens the menu at the cursor then).
  virtual bool TakeMenu(QMenu& /*menu*/) { return false; }

  // What the host calls on a button released over the icon (set by TrayIcon).
  std::function<void()> on_left_release;
  std::function<void()> on_right_release;
};

// The real icon: QSystemTrayIcon with the application's icon, named by its tooltip.
std::unique_ptr<TrayHost> MakeSystemTrayHost();

// What TrayIcon1 is built on; tests replace it. Returns the previous maker.
using TrayHostMaker = std::function<std::unique_ptr<TrayHost>()>;
TrayHostMaker SetTrayHostMaker(TrayHostMaker maker);

class TrayIcon : public QObject {
 public:
  // Not shown. `window` is the one it restores and watches.
  explicit TrayIcon(QWidget& window);
  ~TrayIcon() override;

  bool Available() const { return host_->Available(); }
  bool Visible() const { return visible_; }
  // Showing adds the icon and the watch on the window; raises ETrayIconError with
  // kCannotCreateIcon when the notification area is missing or refuses it. Hiding removes
  // both.
  void SetVisible(bool visible);

  // The restore sequence: the window out of its minimized state, then OnRestore.
  void Restore();

  // Set by the window; raised by Restore, inside the handler that calls it. The window
  // connects the menu items' own signals.
  std::function<void()> OnRestore;

  QMenu& PopupMenu1() { return menu_; }
  QAction* Restaurer1() const { return restaurer1_; }
  QAction* Quitter1() const { return quitter1_; }

 protected:
  // The watch: while the icon is shown, minimizing the window hides it, and a restore
  // request restores it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  std::unique_ptr<TrayHost> host_;
  QMenu menu_;
  QAction* restaurer1_;
  QAction* quitter1_;
  bool visible_ = false;
};

}  // namespace kolvane
