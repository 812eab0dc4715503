// The instances' data disks: the format check, the conversion before a start
// and the repair; and the problem report after a failed run.
#pragma once

#include <string>

class QObject;

// True when every configured instance has "Data.vhdx" (also with no instance).
// A folder that cannot be looked at counts as one without it.
bool plrAreAllDataDisksVhdx();
// Core service thread: asks the user, then converts the old data disks of this
// player's image. 0 when this instance's disk is "Data.vhdx" afterwards and
// start-up may go on; -1 when the user declined or the conversion failed (after
// the failure was shown). Instances whose player runs are left alone.
int plrConvertDataDisk();
// GUI thread, the repair dialog's "Repair now": hides the player, shows the
// progress window and repairs this instance's disk on a worker thread.
void plrStartDataDiskRepair();
// Worker thread: repairs the disk that the instance's machine file names and
// shows the outcome in the window ("fShowSuccessPrompt" or "fShowFailurePrompt";
// none when it is null). A tool that does not start, crashes, ends with another
// code than 0 or is still running after 30 seconds is a failed repair; a tool
// still running is never cut off: the call returns once it has ended, and the
// application's quit waits for it (so the instance's lifetime mutex stays held).
void plrFixDataDiskCorruption(const std::string& instance, QObject* progressWindow);
// Starts the log collector without waiting for it.
void plrStartLogCollector(bool silent);
