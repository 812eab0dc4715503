// The instances' data disks: the engine's command-line tool and the conversion
// of an old data disk to the VHDX format.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Runs the engine's command-line tool ("KvrtVMMgr" in the installation
// directory) with `args` and waits up to `limitMs`. 0 when it ended in time with
// exit code 0. Otherwise the start's error; XERR_TIMEDOUT when it was still
// running (it is stopped when `stopOnTimeout`, else left to finish on its own);
// or -1 when it ended with another code or by a signal. `exitCode` (may be null)
// gets the code of a tool that ended, else -1.
int utlRunKvrtTool(const std::vector<std::string>& args, int64_t limitMs, bool stopOnTimeout, int* exitCode);
// As utlRunKvrtTool, but a tool still running at `limitMs` is never stopped nor
// left behind: `onLimit` (may be empty) runs then, and the wait goes on until the
// tool ends; the result is then the tool's own.
int utlRunKvrtToolToEnd(const std::vector<std::string>& args, int64_t limitMs, const std::function<void()>& onLimit,
                        int* exitCode);

// Converts the instance's data disk "Data.vdi" (else "Data.vhd") to
// "Data.vhdx" with the same disk identifier, and points its machine file at it;
// for the image's own instance also the pristine copy "Data_orig.*" and the
// template "Android.kvrt.in". The old disk is deleted only once the new one is
// complete, carries the identifier and the machine file names it; any failure
// before that removes the new file and leaves the old disk and the machine file
// as they were. The engine's service process is ended around the conversion;
// `mayStopEngine` (when given) is asked each time first, and a false answer
// leaves the service alone (before the conversion: nothing is converted).
// 0 when the data disk is converted or there was no old disk, else an XERR code.
int utlConvertDataDiskToVhdx(const std::string& instance, const std::function<bool()>& mayStopEngine = {});

// The data disk that the instance's machine file names ("Data.vdi", "Data.vhd"
// or "Data.vhdx"): its path and its format word (the element's "format", else
// the file's extension in capitals). False, logged, when the file cannot be
// read or names none.
bool utlGetMachineDataDisk(const std::string& instance, std::string* path, std::string* format);
