// Starting, waiting for and stopping other programs. Every call returns an XERR
// code (0 on success) unless stated; nothing throws.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A started child. Give it to exactly one xprocWait that succeeds, or to
// xprocClose; a copy does not own anything of its own.
struct XprocHandle {
    int pid = -1;
    int pidfd = -1;             // -1 when the kernel gives none; waits then poll
    int64_t killExitCode = -1;  // set by xprocKill: the exit code a wait reports
};

inline constexpr int64_t XPROC_INFINITE = -1;

// argv[0] is the program: a path, or a name looked up in PATH. The arguments
// reach it exactly as given. An empty vector gives XERR_INVAL and starts nothing;
// a missing program gives XERR_NOENT. Without a handle out-parameter the child
// is reaped in the background when it ends.
int xprocCreate(XprocHandle* handle, const std::vector<std::string>& argv);
int xprocCreate_basic(XprocHandle* handle, const std::vector<std::string>& argv);
// There is no elevation here: these start the program as the current user and
// log that elevation is not available.
int xprocCreate_elevated(XprocHandle* handle, const std::vector<std::string>& argv);
int xprocCreate_elevated_basic(XprocHandle* handle, const std::vector<std::string>& argv, bool wantHandle);
// The program's exit code, or the start's or the wait's failure code.
int xprocRunElevatedAndWait(const std::vector<std::string>& argv);

// Waits up to `timeoutMs` (XPROC_INFINITE: no limit) for the child to end. On
// success reads the exit code (a child ended by a signal reports 128 + the
// signal, one ended by xprocKill that call's exit code), releases the handle and
// returns 0. XERR_TIMEDOUT when it is still running; on any failure the handle
// stays valid.
int xprocWait(XprocHandle* handle, unsigned* exitCode, int64_t timeoutMs = XPROC_INFINITE);
// Ends the child at once (SIGKILL). A later wait reports `exitCode`. The handle
// still needs its wait.
int xprocKill(XprocHandle* handle, unsigned exitCode);
// Releases the handle without waiting; the child is reaped in the background.
void xprocClose(XprocHandle* handle);
int xprocGetPid();
// Sets the variable for this process and the programs it starts later.
int xprocSetEnv(const std::string& name, const std::string& value);
