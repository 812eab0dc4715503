// The guest's sound on a real sound server: a PulseAudio server of the test's
// own (its own runtime folder and socket) with two null sinks. The simulated
// guest plays a tone through the device and the host's own backend; the
// sink's monitor is recorded and checked for the tone's frequency. The device
// chosen by its name (as the player's device lists choose it) plays on that
// sink, and switching the device moves the tone to the other one.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.h"
#include "aud/Aud.h"
#include "aud/AudInt.h"
#include "guest/Guest.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

bool onPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    for (size_t start = 0, end; start <= dirs.size(); start = end + 1) {
        end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        if (access((dirs.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

// Starts argv with stdout to `out` (or /dev/null); the child's id.
pid_t spawn(const std::vector<std::string>& argv, const std::string& out = "/dev/null") {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

template <typename F>
bool eventually(F f, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!f()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

void stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

// The tone's share of the signal: its Goertzel power against the whole power.
// The share of the signal's energy at `frequency`, summed over 100 ms blocks: a
// gap (an underrun on a loaded machine) breaks the tone's phase, so one window
// over the whole recording would undercount a tone that is there.
double toneShare(const std::vector<int16_t>& samples, double frequency, double rate) {
    const double w = 2 * M_PI * frequency / rate;
    const size_t block = static_cast<size_t>(rate / 10);
    double tone = 0, total = 0;
    for (size_t at = 0; at + block <= samples.size(); at += block) {
        double s1 = 0, s2 = 0;
        for (size_t i = at; i < at + block; ++i) {
            const double s = samples[i] + 2 * std::cos(w) * s1 - s2;
            s2 = s1;
            s1 = s;
            total += double(samples[i]) * samples[i];
        }
        tone += 2 * (s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2) / double(block);
    }
    return total == 0 ? 0 : tone / total;
}

std::vector<int16_t> readSamples(const std::string& path, size_t skip) {
    const std::string raw = tvxtest::readFile(path);
    std::vector<int16_t> out(raw.size() / 2);
    std::memcpy(out.data(), raw.data(), out.size() * 2);
    if (out.size() > skip)
        out.erase(out.begin(), out.begin() + static_cast<long>(skip));
    else
        out.clear();
    return out;
}

TEST(AudPulse, TheGuestsToneReachesTheChosenSinkAndMovesWithTheChoice) {
    if (!onPath("pulseaudio") || !onPath("parec")) GTEST_SKIP() << "needs pulseaudio and parec";
    tvxtest::TempDir dir;
    const std::string runtime = dir.file("run");
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    const std::string socket = runtime + "/native";
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("HOME", dir.path().c_str(), 1);
    setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);
    const pid_t server =
        spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes", "--use-pid-file=no",
               "-F", "/dev/null", "--load=module-native-protocol-unix socket=" + socket + " auth-anonymous=1",
               "--load=module-null-sink sink_name=first sink_properties=device.description=ToneFirst",
               "--load=module-null-sink sink_name=second sink_properties=device.description=ToneSecond"});
    ASSERT_GT(server, 0);
    // The server outlives the test: Qt's audio engine is a global that keeps its connection until the
    // process ends, and a server gone before it may take the engine's teardown down with it.
    static struct Stop {
        pid_t pid = -1;
        ~Stop() {
            if (pid > 0) stop(pid);
        }
    } stopServer;
    stopServer.pid = server;
    ASSERT_TRUE(eventually([&] { return fs::exists(socket); }, 10s));

    // A fresh server's monitors deliver only from their second client on: wait until each does.
    for (const char* sink : {"first", "second"}) {
        ASSERT_TRUE(eventually(
            [&] {
                const std::string probe = dir.file(std::string("probe-") + sink + ".raw");
                const pid_t pid =
                    spawn({"parec", "--latency-msec=20", "-d", std::string(sink) + ".monitor", "--raw", probe});
                std::this_thread::sleep_for(400ms);
                stop(pid);
                std::error_code ec;
                return fs::file_size(probe, ec) > 0;
            },
            20s))
            << sink;
    }
    // Qt's devices need an application; this one stays for the process.
    static int argc = 1;
    static char name[] = "test_aud";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) new QCoreApplication(argc, argv);
    auto idOf = [](const char* description) {
        for (uint32_t id = 0; id < audWaveGetNumDevs(true); ++id) {
            std::string product;
            if (audWaveGetDevCaps(true, id, &product) == 0 && product == description) return int(id);
        }
        return -1;
    };
    int first = -1, second = -1;
    ASSERT_TRUE(
        eventually([&] { return (first = idOf("ToneFirst")) >= 0 && (second = idOf("ToneSecond")) >= 0; }, 10s));
    audPlaybackSetDeviceId(static_cast<uint32_t>(first));

    GuestMachine machine(TVX_DEVSVC_PATH);
    audLibInit(&machine);
    const uint64_t device = machine.devices.size() - 1;
    machine.start();
    GuestAudio guest;
    ASSERT_EQ(guest.open(device), 0);
    const GuestAudioConfig config;  // 48 kHz, 16 bits, stereo, four periods of 0x2000 bytes
    guest.command(AUD_CMD_PLAYBACK_INIT);
    guest.config(AUD_CMD_PLAYBACK_CONFIG, config);
    guest.command(AUD_CMD_PLAYBACK_START);
    ASSERT_TRUE(audWaitIdle(10000));

    // A 1 kHz tone, period after period, as the guest's mixer feeds the ring.
    uint64_t frame = 0;
    uint32_t sent = 0;
    auto play = [&](std::chrono::milliseconds duration) {
        const auto until = std::chrono::steady_clock::now() + duration;
        while (std::chrono::steady_clock::now() < until) {
            while (sent - guest.word(GuestAudio::kPlaybackCounter) < 3) {
                auto* ring = reinterpret_cast<int16_t*>(guest.playbackRing().data() + (sent % 4) * config.periodSize);
                for (uint32_t i = 0; i < config.periodSize / 4; ++i, ++frame) {
                    const auto v = static_cast<int16_t>(12000 * std::sin(2 * M_PI * 1000.0 * frame / config.rate));
                    ring[2 * i] = ring[2 * i + 1] = v;
                }
                guest.stream(config.periodSize);
                ++sent;
            }
            std::this_thread::sleep_for(5ms);
        }
    };
    auto record = [&](const char* sink, const std::string& file) {
        return spawn({"parec", "--latency-msec=20", "-d", std::string(sink) + ".monitor", "--rate=48000",
                      "--channels=1", "--format=s16le", "--raw", file});
    };
    play(300ms);
    // The sink renders in blocks of its latency (over a second here): record a while.
    pid_t onFirst = record("first", dir.file("first.raw"));
    play(3000ms);
    stop(onFirst);
    const std::vector<int16_t> firstTone = readSamples(dir.file("first.raw"), 9600);
    ASSERT_GT(firstTone.size(), 24000u) << "half a second recorded";
    EXPECT_GT(toneShare(firstTone, 1000, 48000), 0.8);
    EXPECT_LT(toneShare(firstTone, 1500, 48000), 0.05);

    // The other device: the tone moves to the second sink, the first falls silent.
    audPlaybackSetDeviceId(static_cast<uint32_t>(second));
    play(300ms);
    onFirst = record("first", dir.file("first-after.raw"));
    const pid_t onSecond = record("second", dir.file("second.raw"));
    play(3000ms);
    stop(onFirst);
    stop(onSecond);
    const std::vector<int16_t> secondTone = readSamples(dir.file("second.raw"), 9600);
    ASSERT_GT(secondTone.size(), 24000u);
    EXPECT_GT(toneShare(secondTone, 1000, 48000), 0.8);
    double energy = 0;
    for (int16_t v : readSamples(dir.file("first-after.raw"), 9600)) energy += std::abs(v);
    EXPECT_LT(energy, 1000.0) << "nothing plays on the first sink any more";

    guest.command(AUD_CMD_PLAYBACK_STOP);
    ASSERT_TRUE(audWaitIdle(10000));
    guest.close();
    machine.stop();
    audPlaybackSetDeviceId(AUD_WAVE_MAPPER);
}

}  // namespace
