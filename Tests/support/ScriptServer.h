// A test's scripted server (a Python program such as Tests/cld/cld_server.py) started with pipes on
// its input and output: it prints one line once it listens (e.g. "PORT <n>") and ends when its input
// closes, so it never outlives the test program.
#pragma once

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace tvxtest {

struct ScriptServer {
    pid_t pid = -1;
    int input = -1;
    // What it printed first; empty when it did not start.
    std::string firstLine;
};

// Runs the script with the system's interpreter (not a version manager's shim that may stand first on
// the path) and waits for its first line.
inline ScriptServer startScriptServer(std::vector<std::string> args) {
    ScriptServer s;
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return s;
    std::string python = access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
    args.insert(args.begin(), python);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    // The server must not hold its own input's other end, or it never sees this program end.
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const bool spawned = posix_spawnp(&s.pid, python.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    s.input = in[1];
    char c;
    while (spawned && read(out[0], &c, 1) == 1 && c != '\n') s.firstLine += c;
    close(out[0]);
    if (!spawned) s.pid = -1;
    return s;
}

// Closes its input and waits for it to end.
inline void stopScriptServer(ScriptServer& s) {
    if (s.input >= 0) close(s.input);
    s.input = -1;
    if (s.pid > 0) {
        int status = 0;
        waitpid(s.pid, &status, 0);
    }
    s.pid = -1;
}

}  // namespace tvxtest
