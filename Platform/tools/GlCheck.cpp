// The product's graphics check: `QV-GLCheck <renderer 1|4> <engine 1|2>` probes
// the chosen graphics mode before the player restarts with it. There is nothing
// to probe here: the stand-in records its run and is scripted by
// TVX_GLCHECK_EXIT and TVX_GLCHECK_DELAY_MS.
#include "ToolLog.h"

int main(int argc, char** argv) {
    toolLogArguments("QV-GLCheck", argc, argv);
    ToolScript s = toolScript("TVX_GLCHECK");
    toolDelay(s);
    toolFinish(s, 0);
}
