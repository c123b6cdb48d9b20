#include "ui/app/font_warm_up.h"

#include <QFontDatabase>
#include <QStringList>
#include <system_error>

namespace kolvane {

FontWarmUp::FontWarmUp() {
  try {
    // Fontconfig is started inside, under the database's lock: a GUI thread that needs a
    // font meanwhile waits for this work instead of doing it a second time beside it.
    thread_ = std::thread([] { QFontDatabase::families(); });
  } catch (const std::system_error&) {
  }
}

FontWarmUp::~FontWarmUp() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace kolvane
