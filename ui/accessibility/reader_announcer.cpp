#include "ui/accessibility/reader_announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <utility>

namespace kolvane {
namespace {

// Paints nothing and takes no click: it exists for the reader alone.
class NoticeWidget : public QWidget {
 public:
  explicit NoticeWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ReaderNotice"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);  // a corner outside the window's ellipse
  }

 protected:
  void paintEvent(QPaintEvent*) override {}
};

QAccessibleInterface* NoticeInterface(const QString&, QObject* object) {
  if (object->objectName() == QLatin1String("ReaderNotice") && dynamic_cast<NoticeWidget*>(object))
    return new QAccessibleWidget(static_cast<NoticeWidget*>(object), QAccessible::Notification);
  return nullptr;
}

}  // namespace

ReaderAnnouncer::ReaderAnnouncer(QWidget& window) : window_(window) {
  static const bool installed = (QAccessible::installFactory(&NoticeInterface), true);
  (void)installed;
  notice_ = new NoticeWidget(&window);
  notice_->hide();
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMs);
  connect(&settle_, &QTimer::timeout, this, [this] { Say(std::exchange(pending_, QString())); });
  window.installEventFilter(this);
}

bool ReaderAnnouncer::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_) return false;
  if (event->type() == QEvent::Hide) {
    settle_.stop();
    pending_.clear();
    // Its name stays a moment: a reader may still be reading the text just said.
    notice_->hide();
  } else if (event->type() == QEvent::Show) {
    notice_->setAccessibleName(QString());
  }
  return false;
}

void ReaderAnnouncer::Announce(const QString& text) {
  pending_ = text;
  settle_.start();
}

void ReaderAnnouncer::AnnounceNow(const QString& text) {
  settle_.stop();
  pending_.clear();
  Say(text);
}

void ReaderAnnouncer::Say(const QString& text) {
  if (text.isEmpty()) return;
  notice_->hide();
  notice_->setAccessibleName(text);
  // Shown again, it is read again: the window must still be shown for it to be heard.
  notice_->show();
}

}  // namespace kolvane
