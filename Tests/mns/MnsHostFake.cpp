// The player's side of the macro module, recorded.
#include <algorithm>

#include "MnsTestSupport.h"
#include "mns/MnsHost.h"

namespace {
// Answers for the player while the macro module runs under test. Calls that would act on the
// player become short text lines in one shared list, in call order, and questions are answered
// from the knobs or, for the package, with a fixed name. One mutex guards the list.
std::mutex g_mutex;
std::vector<std::string> g_calls;

void record(std::string call) {
    std::lock_guard lock(g_mutex);
    g_calls.push_back(std::move(call));
}
}  // namespace

void plrInjectUiEventMns(int code) { record("ui " + std::to_string(code)); }

void plrSetGuestVolumeMns(bool mute, int level, int maxLevel) {
    record("volume " + std::to_string(mute) + " " + std::to_string(level) + " " + std::to_string(maxLevel));
}

void plrRestartPlayerMns() { record("restart"); }

void plrShowFolderMns(const std::string& path) { record("folder " + path); }

void plrGetCurrentPackageMns(std::string* package) { *package = "com.example.game"; }

bool plrIsEditingTextFieldMns() { return mnstest::hostKnobs().editingTextField; }

bool plrAreShortcutsEnabledMns() { return mnstest::hostKnobs().shortcutsEnabled; }

bool plrIsInstanceInShutdownListMns(const std::string& instance) {
    const auto& list = mnstest::hostKnobs().shuttingDown;
    return std::find(list.begin(), list.end(), instance) != list.end();
}

namespace mnstest {

// Built on first use and then shared. Unlike the call list, the knobs are read without the lock.
HostKnobs& hostKnobs() {
    static HostKnobs knobs;
    return knobs;
}

// The copy is made under the lock, so a later call cannot change what a test is comparing.
std::vector<std::string> hostCalls() {
    std::lock_guard lock(g_mutex);
    return g_calls;
}

void clearHostCalls() {
    std::lock_guard lock(g_mutex);
    g_calls.clear();
}

}  // namespace mnstest
