// The tests' scripted HTTPS server (Tests/cld/cld_server.py) for benchmarks that
// reach a cloud: a throw-away CA and a certificate for 127.0.0.1 and 127.0.0.2,
// made with openssl in the benchmark's folder. The program that includes this
// defines TVX_CLD_SERVER as the script's path.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "ScriptServer.h"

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
    // Its input stays open for the program's life: the server ends when the program does.
    const tvxtest::ScriptServer server = tvxtest::startScriptServer(
        {TVX_CLD_SERVER, dir + "/server.pem", dir + "/server.key", dir + "/requests.log", rules});
    int port = 0;
    std::sscanf(server.firstLine.c_str(), "PORT %d", &port);
    return port;
}

}  // namespace tvxbench
