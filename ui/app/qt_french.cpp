/*
 * Loads Qt's French catalogue and installs it into the application.
 */
#include "ui/app/qt_french.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace kolvane {

bool InstallQtFrench(QCoreApplication& app) {
  // Parented to the application, which keeps it afterwards; deleted at once when loading fails.
  auto* french = new QTranslator(&app);
  if (!french->load(QStringLiteral("qtbase_fr"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete french;
    return false;
  }
  return QCoreApplication::installTranslator(french);
}

}  // namespace kolvane
