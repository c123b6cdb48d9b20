/*
 * Keeps an X11 window's WM_NORMAL_HINTS saying it has a fixed size. The keeper, a child of the
 * window, opens the QWindow's maximum at each Show so that Qt writes no maximum, then watches the
 * X connection for new WM_NORMAL_HINTS on that window and rewrites them from the widget's minimum
 * size. Its own rewrite comes back as another notification, which it recognises by comparing the
 * hints and lets pass.
 */
#include "ui/platform/fixed_size_hints.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "ui/platform/wm_size_hints.h"

namespace kolvane {
namespace {

class FixedSizeHintsKeeper : public QObject, public QAbstractNativeEventFilter {
 public:
  FixedSizeHintsKeeper(QWidget& window, xcb_connection_t* connection)
      : QObject(&window), window_(window), connection_(connection) {
    window.installEventFilter(this);
    qGuiApp->installNativeEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Before Qt's showing writes its hints and maps the window.
    if (watched == &window_ && event->type() == QEvent::Show) OpenQtMaximum();
    return false;
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    // The top bit of response_type marks an event sent by another client; masking it lets those
    // notifications through too.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event);
    // The created flag is tested first so that internalWinId is compared only once the native
    // window exists.
    if (notify->atom == XCB_ATOM_WM_NORMAL_HINTS && notify->state == XCB_PROPERTY_NEW_VALUE &&
        window_.testAttribute(Qt::WA_WState_Created) && notify->window == window_.internalWinId())
      WriteFixedHints(notify->window);
    return false;
  }

 private:
  void OpenQtMaximum() {
    QWindow* native = window_.windowHandle();
    // A QWindow's own default, the same bound as a widget's.
    const QSize open(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (native && native->maximumSize() != open) native->setMaximumSize(open);
  }

  // The widget's fixed size in the display's pixels, rounded as Qt rounds it.
  QSize NativeSize() const {
    // At ratio 1.5 a 317 x 108 widget gives 476 x 162 display pixels (475.5 rounds up).
    const qreal ratio = window_.windowHandle() ? window_.windowHandle()->devicePixelRatio() : 1;
    return QSize(static_cast<int>(std::lround(window_.minimumWidth() * ratio)),
                 static_cast<int>(std::lround(window_.minimumHeight() * ratio)));
  }

  void WriteFixedHints(xcb_window_t id) {
    WmSizeHints written;
    // Asks for at most the struct's length in 32-bit units, and the copy below takes no more than
    // the struct holds.
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection_,
                               xcb_get_property(connection_, 0, id, XCB_ATOM_WM_NORMAL_HINTS,
                                                XCB_ATOM_WM_SIZE_HINTS, 0, sizeof(WmSizeHints) / 4),
                               nullptr);
    if (!reply) return;
    // Hints of another format leave `written` as constructed, so they are replaced whole.
    if (reply->format == 32) {
      const size_t bytes = std::min<size_t>(xcb_get_property_value_length(reply), sizeof written);
      std::memcpy(&written, xcb_get_property_value(reply), bytes);
    }
    std::free(reply);
    const WmSizeHints fixed = FixedSizeHints(written, NativeSize());
    if (fixed == written) return;  // already ours: this was our own write coming back
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, sizeof fixed / 4, &fixed);
    xcb_flush(connection_);
  }

  QWidget& window_;
  xcb_connection_t* connection_;
};

}  // namespace

// Off X11, or without an xcb connection, nothing is installed; the keeper is freed with the window
// as its QObject child.
void KeepFixedSizeHints(QWidget& window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  new FixedSizeHintsKeeper(window, x11->connection());
}

}  // namespace kolvane
