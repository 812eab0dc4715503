// The system's shutdown program, only as far as a game rule asks it: the run is
// recorded and nothing is shut down. TVX_SHUTDOWN_EXIT scripts the exit code.
#include "ToolLog.h"

int main(int argc, char** argv) {
    toolLogArguments("shutdown", argc, argv);
    toolFinish(toolScript("TVX_SHUTDOWN"), 0);
}
