// kolvane: the converter's window.
#include "ui/startup.h"

int main(int argc, char** argv) { return kolvane::RunKolvane(argc, argv); }
