// The engine's command-line tool, for the disk commands the player runs:
//   clonemedium <source> <target> --format <format>
//   internalcommands sethduuid <disk> <identifier>
//   internalcommands repairhd -format <format> <disk>
// Each run is recorded (ToolLog.h) and scripted by TVX_KVRTVMMGR_<COMMAND>_EXIT,
// _DELAY_MS and _OUTPUT with COMMAND one of CLONEMEDIUM, SETHDUUID, REPAIRHD.
// A clone writes the first half of the target, waits the delay, then writes the
// rest, so a clone stopped or crashed in its delay leaves a partial target;
// TVX_KVRTVMMGR_CLONEMEDIUM_NOTARGET=1 makes it write nothing at all.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "ToolLog.h"

namespace {

bool exists(const std::string& path) { return std::ifstream(path).good(); }

[[noreturn]] void refuse(const std::string& message, int code) {
    std::fprintf(stderr, "KvrtVMMgr: error: %s\n", message.c_str());
    std::exit(code);
}

[[noreturn]] void clone(const std::string& source, const std::string& target) {
    ToolScript s = toolScript("TVX_KVRTVMMGR_CLONEMEDIUM");
    const char* noTarget = std::getenv("TVX_KVRTVMMGR_CLONEMEDIUM_NOTARGET");
    if (noTarget != nullptr && std::strcmp(noTarget, "1") == 0) {
        toolDelay(s);
        toolFinish(s, 0);
    }
    std::ifstream in(source, std::ios::binary);
    if (!in) refuse("cannot open the source medium '" + source + "'", 1);
    if (exists(target)) refuse("the target medium '" + target + "' already exists", 1);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream out(target, std::ios::binary);
    if (!out) refuse("cannot create the target medium '" + target + "'", 1);
    size_t half = bytes.size() / 2;
    out.write(bytes.data(), static_cast<std::streamsize>(half));
    out.flush();
    toolDelay(s);
    if (s.exit == "crash") toolFinish(s, 0);
    out.write(bytes.data() + half, static_cast<std::streamsize>(bytes.size() - half));
    out.close();
    if (!out) refuse("cannot write the target medium '" + target + "'", 1);
    toolFinish(s, 0);
}

// The commands that act on one existing disk.
[[noreturn]] void onDisk(const char* prefix, const std::string& disk) {
    ToolScript s = toolScript(prefix);
    if (!exists(disk)) refuse("cannot open the medium '" + disk + "'", 1);
    toolDelay(s);
    toolFinish(s, 0);
}

}  // namespace

int main(int argc, char** argv) {
    toolLogArguments("KvrtVMMgr", argc, argv);
    auto arg = [argc, argv](int i) { return i < argc ? std::string(argv[i]) : std::string(); };
    if (argc == 6 && arg(1) == "clonemedium" && arg(4) == "--format") clone(arg(2), arg(3));
    if (argc == 5 && arg(1) == "internalcommands" && arg(2) == "sethduuid") onDisk("TVX_KVRTVMMGR_SETHDUUID", arg(3));
    if (argc == 6 && arg(1) == "internalcommands" && arg(2) == "repairhd" && arg(3) == "-format")
        onDisk("TVX_KVRTVMMGR_REPAIRHD", arg(5));
    refuse("unknown command line", 2);
}
