// The tests' scripted HTTPS server (Tests/cld/cld_server.py) for benchmarks that
// reach a cloud: a throw-away CA and a certificate for 127.0.0.1 and 127.0.0.2,
// made with openssl in the benchmark's folder. The program that includes this
// defines TVX_CLD_SERVER as the script's path.
#pragma once

#include <spawn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

extern char** environ;

namespace tvxbench {

// Starts the server with its rules file (read at each request); its port, or 0.
// The CA the client must trust is <dir>/ca.pem. The server ends with the program.
inline int startCloudServer(const std::string& dir, const std::string& rules) {
    auto run = [](const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); };
    const std::string ec = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
    run("openssl req -x509 " + ec + " -keyout " + dir + "/ca.key -out " + dir + "/ca.pem -days 2 -subj /CN=bench-ca");
    run("openssl req " + ec + " -keyout " + dir + "/server.key -out " + dir + "/server.csr -subj /CN=127.0.0.1");
    std::ofstream(dir + "/ext.cnf") << "subjectAltName=IP:127.0.0.1,IP:127.0.0.2\nbasicConstraints=CA:FALSE\n";
    run("openssl x509 -req -in " + dir + "/server.csr -CA " + dir + "/ca.pem -CAkey " + dir +
        "/ca.key -CAcreateserial -out " + dir + "/server.pem -days 2 -extfile " + dir + "/ext.cnf");
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    // The server must not hold its own input's other end, or it never sees this program end.
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string cert = dir + "/server.pem", key = dir + "/server.key", log = dir + "/requests.log";
    // The system's interpreter, not a version manager's shim that may stand first on the path.
    const char* python = access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
    const char* argv[] = {python, TVX_CLD_SERVER, cert.c_str(), key.c_str(), log.c_str(), rules.c_str(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, python, &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return 0;
    close(in[0]);
    close(out[1]);
    // Its input stays open for the program's life: the server ends when the program does.
    char line[64] = {};
    FILE* f = fdopen(out[0], "r");
    if (!f || !std::fgets(line, sizeof line, f)) return 0;
    int port = 0;
    std::sscanf(line, "PORT %d", &port);
    return port;
}

}  // namespace tvxbench
