/*
 * Hands the mail address, prefixed with mailto:, and the site address to the desktop's URL
 * handler.
 */
#include "ui/platform/links.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace kolvane {

void OpenAuthorMail() {
  QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + QString::fromLatin1(kAuthorMail)));
}

void OpenProductSite() { QDesktopServices::openUrl(QUrl(QString::fromLatin1(kProductSite))); }

}  // namespace kolvane
