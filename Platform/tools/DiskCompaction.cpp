// The product's disk-compaction tool: `QV-DiskCompaction --instance <name> --launch <source>` closes
// the instances and compacts their disks. The stand-in records its run and is scripted by
// TVX_DISKCOMPACTION_EXIT and _DELAY_MS.
#include "ToolLog.h"

int main(int argc, char** argv) {
    toolLogArguments("QV-DiskCompaction", argc, argv);
    ToolScript s = toolScript("TVX_DISKCOMPACTION");
    toolDelay(s);
    toolFinish(s, 0);
}
