// The product's log collector: what it gathers and where it sends it is the real
// program's business. The stand-in records its run and is scripted by
// TVX_LOGCOLLECTOR_EXIT, _DELAY_MS and _OUTPUT.
#include "ToolLog.h"

int main(int argc, char** argv) {
    toolLogArguments("QV-LogCollector", argc, argv);
    ToolScript s = toolScript("TVX_LOGCOLLECTOR");
    toolDelay(s);
    toolFinish(s, 0);
}
