// The product's GPU-preference tool: `QV-ForceGPU <1|0> <install folder>` asks the desktop to run the
// player on the dedicated GPU (1) or to leave the choice to the system (0). There is no such
// preference here: the stand-in records its run and is scripted by TVX_FORCEGPU_EXIT and _DELAY_MS.
#include "ToolLog.h"

int main(int argc, char** argv) {
    toolLogArguments("QV-ForceGPU", argc, argv);
    ToolScript s = toolScript("TVX_FORCEGPU");
    toolDelay(s);
    toolFinish(s, 0);
}
