// Catches the mail and web URLs the window hands to the desktop, for as long as it lives.
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace kolvane::testing {

class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  UrlCatcher();
  ~UrlCatcher() override;

  QList<QUrl> urls;

 public slots:
  void open(const QUrl& url) { urls.append(url); }
};

}  // namespace kolvane::testing
