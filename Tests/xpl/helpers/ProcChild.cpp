// The program that the process and registry tests start. The first argument
// picks what it does:
//   args <file> <arg>...     writes the remaining arguments to <file>, each ended by a zero byte
//   env <name> <file>        writes the variable's value (or "<unset>") to <file>
//   exit <code>              exits with <code>
//   sleep <ms> <code>        sleeps, then exits with <code>
//   regwrite <subkey> <n>    stores n string values under HKEY_CURRENT_USER\<subkey>
//   log <file> <n> <end>     logs n numbered lines into the log <file>, then ends: "batches" returns
//                            from main; the others hold the writer thread first, so that only the
//                            way out writes the lines: "exit" returns from main, "segv" faults,
//                            "abort" aborts, "spawn <copy>" starts this program to copy the log to
//                            <copy> and waits for it
//   copy <from> <to>         copies a file
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "xpl/XlogQueue.h"
#include "xpl/Xpl.h"

int main(int argc, char** argv) {
    if (argc < 2) return 100;
    std::string role = argv[1];
    if (role == "args" && argc >= 3) {
        std::ofstream out(argv[2], std::ios::binary);
        for (int i = 3; i < argc; ++i) out.write(argv[i], static_cast<std::streamsize>(std::strlen(argv[i]) + 1));
        return out ? 0 : 101;
    }
    if (role == "env" && argc == 4) {
        const char* value = std::getenv(argv[2]);
        std::ofstream out(argv[3], std::ios::binary);
        out << (value != nullptr ? value : "<unset>");
        return out ? 0 : 101;
    }
    if (role == "exit" && argc == 3) return std::atoi(argv[2]);
    if (role == "sleep" && argc == 4) {
        usleep(static_cast<useconds_t>(std::atoi(argv[2])) * 1000);
        return std::atoi(argv[3]);
    }
    if (role == "regwrite" && argc == 4) {
        xerrInit();
        int n = std::atoi(argv[3]);
        for (int i = 0; i < n; ++i) {
            std::string name = "v" + std::to_string(i);
            if (!xregSetString(WIN_HKEY_CURRENT_USER, argv[2], name, std::string(argv[2]) + "-" + name)) return 102;
        }
        return 0;
    }
    if (role == "log" && argc >= 5) {
        if (xplInit(nullptr, argv[2], false) != 0) return 103;
        const int n = std::atoi(argv[3]);
        const std::string end = argv[4];
        // Long lines, so that several processes' writes could tear them if a batch were split.
        const std::string padding(300, 'p');
        if (end != "batches") xlogHoldWriter(true);
        for (int i = 0; i < n; ++i) XLOGI(XLOG_MODULE_PLR, "child %d line %05d %s", getpid(), i, padding.c_str());
        if (end == "segv") *static_cast<volatile int*>(nullptr) = 1;
        if (end == "abort") std::abort();
        if (end == "spawn" && argc == 6) {
            XprocHandle h;
            unsigned code = 1;
            if (xprocCreate(&h, {argv[0], "copy", argv[2], argv[5]}) != 0 || xprocWait(&h, &code) != 0) return 104;
            return static_cast<int>(code);
        }
        return 0;
    }
    if (role == "copy" && argc == 4) {
        std::ifstream in(argv[2], std::ios::binary);
        std::ofstream out(argv[3], std::ios::binary);
        out << in.rdbuf();
        return out ? 0 : 101;
    }
    return 100;
}
