// kolvane: the converter's window.
#include "ui/platform_choice.h"
#include "ui/startup.h"

int main(int argc, char** argv) {
  kolvane::PlatformArguments args(argc, argv);
  return kolvane::RunKolvane(args.argc(), args.argv());
}
