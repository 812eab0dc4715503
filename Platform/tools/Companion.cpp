// The product's companion programs that the player only starts (the
// multi-instance manager, the backup tool, the companion launcher, the services
// program, another instance's player): what they do is their own business. Each
// stand-in records its run and is scripted by TVX_<NAME>_EXIT, _DELAY_MS and _OUTPUT.
#include "ToolLog.h"

#ifndef TVX_TOOL_NAME
#error "TVX_TOOL_NAME names the program"
#endif
#ifndef TVX_TOOL_SCRIPT
#error "TVX_TOOL_SCRIPT names the variables' prefix"
#endif

int main(int argc, char** argv) {
    toolLogArguments(TVX_TOOL_NAME, argc, argv);
    ToolScript s = toolScript(TVX_TOOL_SCRIPT);
    toolDelay(s);
    toolFinish(s, 0);
}
