// Until the disk checks land every disk counts as current and nothing is
// converted, repaired or collected.
#include "plr/PlrDisk.h"

__attribute__((weak)) bool plrAreAllDataDisksVhdx() { return true; }
__attribute__((weak)) int plrConvertDataDisk() { return -1; }
__attribute__((weak)) void plrFixDataDiskCorruption(const std::string&, QObject*) {}
__attribute__((weak)) void plrStartLogCollector(bool) {}
