// Holds a named mutex on behalf of a test in another process.
//   xpl_lock_holder <mutex name> <log file>
// Reads commands from standard input, one a line, and answers each on
// standard output: "lock" -> "locked <abandoned 0|1>", "trylock" ->
// "trylock <taken 0|1> <abandoned 0|1>", "unlock" -> "unlocked". The end of
// input ends the process normally; a test kills it to leave the mutex abandoned.
#include <cstdio>
#include <cstring>
#include <string>

#include "xpl/Xpl.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <mutex name> <log file>\n", argv[0]);
        return 2;
    }
    if (xplInit(nullptr, argv[2], false) != 0) return 2;
    XmutexNamed mutex;
    if (mutex.init(argv[1]) != 0) {
        std::printf("init failed\n");
        return 1;
    }
    char line[64];
    while (std::fgets(line, sizeof line, stdin) != nullptr) {
        std::string command = xstrTrim(line);
        if (command == "lock") {
            mutex.lock();
            std::printf("locked %d\n", mutex.wasAbandoned() ? 1 : 0);
        } else if (command == "trylock") {
            bool taken = mutex.try_lock();
            std::printf("trylock %d %d\n", taken ? 1 : 0, taken && mutex.wasAbandoned() ? 1 : 0);
        } else if (command == "unlock") {
            mutex.unlock();
            std::printf("unlocked\n");
        } else {
            std::printf("unknown %s\n", command.c_str());
        }
        std::fflush(stdout);
    }
    return 0;
}
