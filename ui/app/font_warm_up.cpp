#include "ui/app/font_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QStringList>

namespace kolvane {

FontWarmUp::FontWarmUp() {
  std::future<bool> application = application_.get_future();
  thread_ = std::thread([application = std::move(application)]() mutable {
    // FcInit is thread-safe; Qt's own call later finds the configuration loaded.
    FcInit();
    if (application.get()) QFontDatabase::families();
  });
}

void FontWarmUp::ApplicationReady() {
  if (told_) return;
  told_ = true;
  application_.set_value(true);
}

void FontWarmUp::Finish() {
  if (!told_) {
    told_ = true;
    application_.set_value(false);
  }
  if (thread_.joinable()) thread_.join();
}

FontWarmUp::~FontWarmUp() { Finish(); }

}  // namespace kolvane
