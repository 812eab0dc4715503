/*
 * Brings up the layer's services and provides the two break calls. xplInit prepares the locale,
 * error codes, log and rotation in that order and stops at the first step that returns a failure.
 * xplFatalBreak goes through xplDebugBreak, so both log the same line before the process stops.
 */
#include "xpl/Xpl.h"

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// True when a debugger (any tracer) is attached to this process.
bool debuggerAttached() {
    FILE* f = std::fopen("/proc/self/status", "re");
    // An unreadable status counts as no debugger, so no SIGTRAP is raised.
    if (f == nullptr) return false;
    char line[256];
    bool attached = false;
    while (std::fgets(line, sizeof line, f) != nullptr) {
        if (std::strncmp(line, "TracerPid:", 10) == 0) {
            // The field holds the tracer's pid, or 0 when there is none.
            attached = std::atoi(line + 10) != 0;
            break;
        }
    }
    std::fclose(f);
    return attached;
}

}  // namespace

int xplInit(const XlogLogger* logger, const std::string& logPath, bool startRotation) {
    // Byte-wise case mapping and classification must leave UTF-8 sequences alone.
    if (std::setlocale(LC_ALL, "C.UTF-8") == nullptr) std::setlocale(LC_ALL, "");
    int rc = xerrInit();
    if (rc != 0) return rc;
    rc = xlogLibInit(logger, logPath);
    if (rc != 0) return rc;
    if (startRotation) xlogRotationThreadInit();
    return 0;
}

void xplDebugBreak(int module, const char* sourcePath, int line, const char* function, const char* qualifiedFunction) {
    const XlogLogger* l = xlogGetLogger();
    if (l->isEnabled(module, XLOG_LEVEL_E))
        l->log(XLOG_LEVEL_E, module, sourcePath, function, line, "FATAL: DEBUG BREAK: %s:%d %s()", sourcePath, line,
               qualifiedFunction);
    // Untraced, SIGTRAP would by default end the process; the test lets a plain debug break
    // return.
    if (debuggerAttached()) std::raise(SIGTRAP);
}

void xplFatalBreak(int module, const char* sourcePath, int line, const char* function, const char* qualifiedFunction) {
    xplDebugBreak(module, sourcePath, line, function, qualifiedFunction);
    std::abort();
}
