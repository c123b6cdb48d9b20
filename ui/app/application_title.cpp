#include "ui/app/application_title.h"

#include <QString>

namespace kolvane {

std::string ApplicationTitle(const std::string& executable_path) {
  QString name = QString::fromStdString(executable_path);
  name = name.mid(name.lastIndexOf(u'/') + 1);
  name = name.left(name.indexOf(u'.'));  // indexOf gives -1 without a ".", and left(-1) keeps all
  if (name.size() > 1) name = name.left(1) + name.mid(1).toLower();
  return name.toStdString();
}

}  // namespace kolvane
