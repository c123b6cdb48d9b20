// Qt's own texts in French: the fields' menus (« Annuler », « Copier », « Coller »...), the
// standard buttons and what a reader hears of Qt's controls, as the program's own words are.
#pragma once

#include <QCoreApplication>

namespace kolvane {

// Installs Qt's French translation (qtbase_fr, where Qt keeps its translations) into `app`,
// whatever the user's language: the program speaks French. Returns false, changing
// nothing, where the system has none (Debian's qt6-translations-l10n ships it).
bool InstallQtFrench(QCoreApplication& app);

}  // namespace kolvane
