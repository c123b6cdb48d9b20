#include "ui/accessibility/reader_interface.h"

#include <algorithm>
#include <vector>

namespace kolvane {

void InstallReaderFactory(QAccessible::InterfaceFactory factory) {
  // Widgets are made on the GUI thread alone.
  static std::vector<QAccessible::InterfaceFactory> installed;
  if (std::find(installed.begin(), installed.end(), factory) != installed.end()) return;
  installed.push_back(factory);
  QAccessible::installFactory(factory);
}

}  // namespace kolvane
