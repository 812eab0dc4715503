/*
 * Lets several tests share one process by emptying the global store and pointing it at a file of
 * the test's own. SetUp() prepares paths, log and an empty store; the test then calls start() to
 * write the file and load it.
 */
#include "ConfTestSupport.h"

#include <sstream>

namespace conftest {

void resetStore() {
    ConfGlobal& g = *g_conf;
    // Held throughout, so no other thread sees a half-cleared store.
    std::lock_guard<XplRecursiveMutex> lock(g.mutex);
    g.propDir.clear();
    g.ipropDir.clear();
    g.committed.clear();
    g.pending.clear();
    g.pendingDeletions.clear();
    g.deprecatedKeys.clear();
    g.path.clear();
    g.currentInstancePrefix.clear();
    g.allowDeprecated = false;
    g.rawMode = false;
    g.instanceNames.clear();
    // Forgetting the key makes the next use go back to the key file.
    g.tokenKey.clear();
    g.tokenForms.clear();
    g.unreadableTokens.clear();
}

void ConfTest::SetUp() {
    path_ = dir_.file("tarvix.conf");
    log_ = dir_.file("conf.log");
    ASSERT_EQ(xplInit(nullptr, log_, false), 0);
    xlogSetLevels("*:V");
    resetStore();
}

int ConfTest::start(const std::string& content, bool allowDeprecated, bool rawMode) {
    // The file must exist before confInit() reads it.
    tvxtest::writeFile(path_, content);
    return confInit(path_, allowDeprecated, rawMode);
}

std::vector<std::string> ConfTest::fileLines() const {
    std::vector<std::string> lines;
    std::istringstream in(fileText());
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

}  // namespace conftest
