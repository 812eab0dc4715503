/*
 * Answers power queries from the kernel's power-supply folder, unless a simulated status or a
 * forced failure has been set. Both settings sit behind one mutex, held just while they are looked
 * at, so the file reads run unlocked. With no power supplies listed, a query still succeeds and
 * reports no battery.
 */
#include "win/WinPower.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>

namespace {
std::mutex g_mutex;
std::optional<WinSystemPowerStatus> g_simulated;
bool g_fail = false;

std::string readLine(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}
}  // namespace

void winSimulatePowerStatus(const WinSystemPowerStatus* status, bool fail) {
    std::lock_guard lock(g_mutex);
    g_fail = fail;
    if (status)
        g_simulated = *status;
    else
        g_simulated.reset();
}

bool winGetSystemPowerStatus(WinSystemPowerStatus* status) {
    if (!status) return false;
    {
        std::lock_guard lock(g_mutex);
        if (g_fail) return false;
        if (g_simulated) {
            *status = *g_simulated;
            return true;
        }
    }
    WinSystemPowerStatus out;
    bool mainsSeen = false, mainsOnline = false, batterySeen = false, discharging = false;
    std::error_code ec;
    // The error_code overload turns a folder that cannot be opened into an empty loop instead of
    // an exception; the mains status then stays 255.
    for (const auto& entry : std::filesystem::directory_iterator("/sys/class/power_supply", ec)) {
        const std::string type = readLine(entry.path() / "type");
        if (type == "Mains") {
            mainsSeen = true;
            mainsOnline = mainsOnline || readLine(entry.path() / "online") == "1";
        } else if (type == "Battery") {
            batterySeen = true;
            discharging = discharging || readLine(entry.path() / "status") == "Discharging";
            try {
                // stoi throws on an empty or non-numeric capacity, and the percentage then keeps
                // the value it had.
                out.batteryLifePercent = static_cast<uint8_t>(std::stoi(readLine(entry.path() / "capacity")));
            } catch (...) {}
        }
    }
    if (mainsSeen)
        out.acLineStatus = mainsOnline ? 1 : 0;
    else if (batterySeen)
        out.acLineStatus = discharging ? 0 : 1;
    out.batteryFlag = batterySeen ? 0 : 128;
    *status = out;
    return true;
}
