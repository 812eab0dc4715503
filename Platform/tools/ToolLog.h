// What every program stand-in does first: one line with its name and arguments,
// appended to the file named by TVX_TOOL_LOG (when set), so tests see each run.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

inline void toolLogArguments(const char* program, int argc, char** argv) {
    const char* path = std::getenv("TVX_TOOL_LOG");
    if (path == nullptr || *path == 0) return;
    std::string line = program;
    for (int i = 1; i < argc; ++i) line += std::string(" ") + argv[i];
    line += "\n";
    if (FILE* f = std::fopen(path, "a")) {
        std::fputs(line.c_str(), f);
        std::fclose(f);
    }
}
