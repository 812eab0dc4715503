// The product's disk-format check: `QV-DiskFormatCheck --instance <name>` converts the
// instances' data disks to the current format. The stand-in records its run and is
// scripted by TVX_DISKFORMATCHECK_EXIT and _DELAY_MS.
#include "ToolLog.h"

int main(int argc, char** argv) {
    toolLogArguments("QV-DiskFormatCheck", argc, argv);
    ToolScript s = toolScript("TVX_DISKFORMATCHECK");
    toolDelay(s);
    toolFinish(s, 0);
}
