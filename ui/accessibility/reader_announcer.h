// Says a short text through the screen reader without moving the focus.
//
// The text is the name of a notification object of the window that is shown anew for each
// text: Orca reads a notification as soon as it shows, wherever the focus is. Texts that
// follow one another quickly (typing) are said once they stop, the last one alone. While the
// window is hidden the announcer holds nothing: a text waiting is dropped, and the notice
// is not shown again with the window, so a reader hears nothing stale when it comes back.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace kolvane {

class ReaderAnnouncer : public QObject {
 public:
  // How long the texts must stop coming before the last one is said.
  static constexpr int kSettleMs = 350;

  explicit ReaderAnnouncer(QWidget& window);

  // Said once no other text came for kSettleMs.
  void Announce(const QString& text);
  // Said at once, in place of a text still waiting.
  void AnnounceNow(const QString& text);

  // The text waiting to be said, empty when none.
  const QString& Pending() const { return pending_; }
  // The notification object, whose name is the last text said.
  QWidget& Notice() const { return *notice_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Say(const QString& text);

  QWidget& window_;
  QWidget* notice_;
  QTimer settle_;
  QString pending_;
};

}  // namespace kolvane
