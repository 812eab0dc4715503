#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <thread>

#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/XlogQueue.h"
#include "xpl/Xproc.h"
#include "xpl/Xtime.h"

extern char** environ;

namespace {

// The process functions log under the XSTR tag; log filters select them by it.
constexpr int kLogModule = XLOG_MODULE_XSTR;

// For log lines: each argument in double quotes with '"' and '\' escaped, so the
// argument boundaries stay visible.
std::string commandLine(const std::vector<std::string>& argv) {
    std::string line;
    for (const std::string& arg : argv) {
        if (!line.empty()) line += ' ';
        line += '"';
        for (char c : arg) {
            if (c == '"' || c == '\\') line += '\\';
            line += c;
        }
        line += '"';
    }
    return line;
}

// Through syscall(): the C library's own header for these lacks C linkage.
int pidfdOpen(int pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }
int pidfdSendSignal(int pidfd, int sig) {
    return static_cast<int>(::syscall(SYS_pidfd_send_signal, pidfd, sig, nullptr, 0));
}

bool valid(const XprocHandle* handle) { return handle != nullptr && handle->pid > 0; }

void reset(XprocHandle* handle) {
    if (handle->pidfd >= 0) ::close(handle->pidfd);
    *handle = XprocHandle{};
}

// Nobody will wait for this child: a thread does, so that it leaves no zombie.
void reapInBackground(int pid) {
    try {
        std::thread([pid] {
            int status;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
        }).detach();
    } catch (const std::system_error&) {
        // Out of threads: the child stays a zombie until this process ends.
    }
}

// Ready to reap within `timeoutMs`: 0, XERR_TIMEDOUT, or the failure.
int waitReady(const XprocHandle* handle, int64_t timeoutMs) {
    const int64_t deadline = xtimeMonotonicUs() + xtimeMsToUs(timeoutMs);
    int64_t sleepMs = 1;
    for (;;) {
        int64_t leftMs = xtimeUsToMs(deadline - xtimeMonotonicUs() + 999);
        if (leftMs < 0) leftMs = 0;
        if (handle->pidfd >= 0) {
            struct pollfd p = {handle->pidfd, POLLIN, 0};
            int n = ::poll(&p, 1, static_cast<int>(leftMs > 0x7fffffff ? 0x7fffffff : leftMs));
            if (n > 0) return 0;
            if (n < 0 && errno != EINTR) return xerrLast();
        } else {
            siginfo_t info{};
            if (::waitid(P_PID, static_cast<id_t>(handle->pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
                if (errno != EINTR) return xerrLast();
            } else if (info.si_pid == handle->pid) {
                return 0;
            }
            if (leftMs > 0) xtimeSleep(sleepMs < leftMs ? sleepMs : leftMs);
            if (sleepMs < 20) sleepMs *= 2;
        }
        if (xtimeMonotonicUs() >= deadline) return XERR_TIMEDOUT;
    }
}

}  // namespace

int xprocCreate(XprocHandle* handle, const std::vector<std::string>& argv) {
    if (argv.empty()) return XERR_INVAL;
    // Nothing here asks for elevation, so there is no elevated retry.
    return xprocCreate_basic(handle, argv);
}

int xprocCreate_basic(XprocHandle* handle, const std::vector<std::string>& argv) {
    if (argv.empty()) return XERR_INVAL;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    // The child starts with default signal handling and nothing blocked, whatever
    // the calling thread has set up.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    // The child may write the same log or read it: what is queued leaves first.
    xlogFlush();
    pid_t pid = -1;
    int err = ::posix_spawnp(&pid, args[0], nullptr, &attr, args.data(), environ);
    posix_spawnattr_destroy(&attr);
    if (err != 0) {
        int rc = xerrFromErrno(err);
        XLOGE(kLogModule, "%s: CreateProcessW failed: cmdline %s GetLastError() %d", "xprocCreate_basic",
              commandLine(argv).c_str(), err);
        return rc;
    }
    if (handle == nullptr) {
        reapInBackground(pid);
        return 0;
    }
    // The child is not reaped yet, so its pid cannot have been reused.
    handle->pid = pid;
    handle->pidfd = pidfdOpen(pid);
    handle->killExitCode = -1;
    return 0;
}

int xprocCreate_elevated(XprocHandle* handle, const std::vector<std::string>& argv) {
    (void)handle;  // an elevated start never returns a handle
    if (argv.empty()) return XERR_INVAL;
    return xprocCreate_elevated_basic(nullptr, argv, false);
}

int xprocCreate_elevated_basic(XprocHandle* handle, const std::vector<std::string>& argv, bool wantHandle) {
    if (argv.empty()) return XERR_INVAL;
    XLOGW(kLogModule, "%s: elevation is not available here, starting %s as the current user",
          "xprocCreate_elevated_basic", argv[0].c_str());
    return xprocCreate_basic(wantHandle ? handle : nullptr, argv);
}

int xprocRunElevatedAndWait(const std::vector<std::string>& argv) {
    if (argv.empty()) return XERR_INVAL;
    XprocHandle handle;
    int rc = xprocCreate_elevated_basic(&handle, argv, true);
    if (rc != 0) return rc;
    unsigned exitCode = 0;
    rc = xprocWait(&handle, &exitCode);
    if (rc != 0) {
        xprocClose(&handle);
        return rc;
    }
    return static_cast<int>(exitCode);
}

int xprocWait(XprocHandle* handle, unsigned* exitCode, int64_t timeoutMs) {
    int rc = 0;
    if (!valid(handle)) rc = XERR_BADF;
    if (rc == 0 && timeoutMs >= 0) {
        rc = waitReady(handle, timeoutMs);
        if (rc == XERR_TIMEDOUT) return rc;  // not a failure: the child still runs
    }
    int status = 0;
    if (rc == 0) {
        pid_t got;
        do {
            got = ::waitpid(handle->pid, &status, 0);
        } while (got < 0 && errno == EINTR);
        if (got < 0) rc = xerrLast();
    }
    if (rc != 0) {
        XLOGE(kLogModule, "xprocWait failed with %d %s", rc, xerrToString(rc).c_str());
        return rc;
    }
    if (exitCode != nullptr) {
        if (WIFEXITED(status))
            *exitCode = static_cast<unsigned>(WEXITSTATUS(status));
        else if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL && handle->killExitCode >= 0)
            *exitCode = static_cast<unsigned>(handle->killExitCode);
        else
            *exitCode = 128u + static_cast<unsigned>(WTERMSIG(status));
    }
    reset(handle);
    return 0;
}

int xprocKill(XprocHandle* handle, unsigned exitCode) {
    int rc = XERR_BADF;
    if (valid(handle)) {
        int r = handle->pidfd >= 0 ? pidfdSendSignal(handle->pidfd, SIGKILL) : ::kill(handle->pid, SIGKILL);
        rc = r == 0 ? 0 : xerrLast();
    }
    if (rc != 0) {
        XLOGE(kLogModule, "%s: TerminateProcess failed err=%d [%s]", "xprocKill", rc, xerrToString(rc).c_str());
        return rc;
    }
    handle->killExitCode = exitCode;
    return 0;
}

void xprocClose(XprocHandle* handle) {
    if (!valid(handle)) return;
    reapInBackground(handle->pid);
    reset(handle);
}

int xprocGetPid() { return static_cast<int>(::getpid()); }

int xprocSetEnv(const std::string& name, const std::string& value) {
    if (name.empty() || name.find('=') != std::string::npos) return XERR_INVAL;
    return ::setenv(name.c_str(), value.c_str(), 1) == 0 ? 0 : xerrLast();
}
