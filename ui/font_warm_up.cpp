#include "ui/font_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace kolvane {

// FcInit is thread-safe; Qt's own call later finds the configuration loaded.
FontWarmUp::FontWarmUp() : thread_([] { FcInit(); }) {}

void FontWarmUp::Finish() {
  if (thread_.joinable()) thread_.join();
}

FontWarmUp::~FontWarmUp() { Finish(); }

}  // namespace kolvane
