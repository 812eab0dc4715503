// What every program stand-in does first: one line with its name and arguments,
// appended to the file named by TVX_TOOL_LOG (when set), so tests see each run.
// TVX_TOOL_ARGV_LOG (when set) gets the same run with every argument kept
// apart: the fields joined by the unit separator 0x1f, one run a line, so
// empty arguments and arguments with blanks can be told apart.
#pragma once

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

inline void toolAppend(const char* variable, const std::string& line) {
    const char* path = std::getenv(variable);
    if (path == nullptr || *path == 0) return;
    if (FILE* f = std::fopen(path, "a")) {
        std::fputs(line.c_str(), f);
        std::fclose(f);
    }
}

inline void toolLogArguments(const char* program, int argc, char** argv) {
    std::string line = program, fields = program;
    for (int i = 1; i < argc; ++i) {
        line += std::string(" ") + argv[i];
        fields += std::string("\x1f") + argv[i];
    }
    toolAppend("TVX_TOOL_LOG", line + "\n");
    toolAppend("TVX_TOOL_ARGV_LOG", fields + "\n");
}

// How a test scripts one run, from variables named after `prefix`:
// <prefix>_DELAY_MS (wait before finishing), <prefix>_OUTPUT (printed to the
// standard output) and <prefix>_EXIT (the exit code; "crash" ends the program
// by a signal instead).
struct ToolScript {
    long delayMs = 0;
    std::string output;
    std::string exit;
};

inline ToolScript toolScript(const std::string& prefix) {
    auto get = [&prefix](const char* what) {
        const char* v = std::getenv((prefix + what).c_str());
        return v != nullptr ? std::string(v) : std::string();
    };
    ToolScript s;
    s.delayMs = std::atol(get("_DELAY_MS").c_str());
    s.output = get("_OUTPUT");
    s.exit = get("_EXIT");
    return s;
}

inline void toolDelay(const ToolScript& s) {
    if (s.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(s.delayMs));
}

// Prints the output and ends the program as scripted; `fallback` is the exit
// code when none is scripted.
[[noreturn]] inline void toolFinish(const ToolScript& s, int fallback) {
    if (!s.output.empty()) {
        std::fputs(s.output.c_str(), stdout);
        std::fputc('\n', stdout);
    }
    std::fflush(stdout);
    if (s.exit == "crash") ::kill(::getpid(), SIGKILL);
    std::exit(s.exit.empty() ? fallback : std::atoi(s.exit.c_str()));
}
