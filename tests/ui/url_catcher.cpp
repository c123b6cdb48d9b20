/*
 * Hands mailto and https URLs opened through the desktop to the catcher's open slot while it
 * lives, then gives them back.
 */
#include "tests/ui/url_catcher.h"

#include <QDesktopServices>

namespace kolvane::testing {
namespace {

constexpr const char* kSchemes[] = {"mailto", "https"};

}  // namespace

UrlCatcher::UrlCatcher() {
  for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(scheme, this, "open");
}

UrlCatcher::~UrlCatcher() {
  for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(scheme);
}

}  // namespace kolvane::testing
