// kolvane: the converter's window.
#include "ui/app/command_line.h"
#include "ui/app/platform_choice.h"
#include "ui/app/startup.h"

int main(int argc, char** argv) {
  // Answered before the toolkit starts: they need no display.
  if (const auto answer = kolvane::AnswerInformationOptions(kolvane::RawArguments(argc, argv)))
    return kolvane::Deliver(*answer);
  kolvane::PlatformArguments args(argc, argv);
  return kolvane::RunKolvane(args.argc(), args.argv());
}
