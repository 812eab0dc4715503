// Until the command-line actions land there is no action to perform.
#include "plr/PlrCmdLine.h"

__attribute__((weak)) void plrPerformCommandLineAction(bool) {}
