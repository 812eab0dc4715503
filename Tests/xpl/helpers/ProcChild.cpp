// The program that the process and registry tests start. The first argument
// picks what it does:
//   args <file> <arg>...     writes the remaining arguments to <file>, each ended by a zero byte
//   env <name> <file>        writes the variable's value (or "<unset>") to <file>
//   exit <code>              exits with <code>
//   sleep <ms> <code>        sleeps, then exits with <code>
//   regwrite <subkey> <n>    stores n string values under HKEY_CURRENT_USER\<subkey>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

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
    return 100;
}
