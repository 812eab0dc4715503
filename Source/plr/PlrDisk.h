// The instances' data disks: the format check, the conversion before a start
// and the repair; and the problem report after a failed run.
#pragma once

#include <string>

class QObject;

// True when every configured instance has "Data.vhdx" (also with no instance).
bool plrAreAllDataDisksVhdx();
// Core service thread: 0 when the disks were converted and start-up may go on,
// -1 when the user declined or the conversion failed.
int plrConvertDataDisk();
// Worker thread: repairs the instance's disk, showing the outcome in the window.
void plrFixDataDiskCorruption(const std::string& instance, QObject* progressWindow);
// Starts the log collector without waiting for it.
void plrStartLogCollector(bool silent);
