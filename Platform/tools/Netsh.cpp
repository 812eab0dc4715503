// The system's network shell, only as far as the player's VPN check asks it:
// "winsock show catalog" prints the Winsock catalog, here the file named by
// TVX_NETSH_CATALOG (an empty catalog without it).
#include <cstring>
#include <fstream>
#include <iostream>

#include "ToolLog.h"

int main(int argc, char** argv) {
    toolLogArguments("netsh", argc, argv);
    if (argc != 4 || std::strcmp(argv[1], "winsock") != 0 || std::strcmp(argv[2], "show") != 0 ||
        std::strcmp(argv[3], "catalog") != 0) {
        std::cerr << "The following command was not found.\n";
        return 1;
    }
    std::cout << "\nWinsock Catalog Provider Entry\n------------------------------------------------------\n";
    if (const char* path = std::getenv("TVX_NETSH_CATALOG")) {
        std::ifstream in(path);
        std::cout << in.rdbuf();
    }
    return 0;
}
