// Every test process gets its own folder for named objects, the registry file
// and the XDG folders, so that suites can run in parallel without meeting.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "TestSupport.h"

namespace tvxtest {
void initTestRoot();
void removeTestRoot();
void runTestEndHooks();
}  // namespace tvxtest

int main(int argc, char** argv) {
    tvxtest::initTestRoot();
    const std::string& root = tvxtest::testRoot();
    std::filesystem::create_directories(root + "/objects");
    std::filesystem::create_directories(root + "/config");
    std::filesystem::create_directories(root + "/data");
    // A child process started by a test inherits the parent's folders.
    setenv("TVX_OBJECT_DIR", (root + "/objects").c_str(), 0);
    setenv("TVX_REGISTRY_FILE", (root + "/config/registry.json").c_str(), 0);
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 0);
    setenv("XDG_DATA_HOME", (root + "/data").c_str(), 0);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::InitGoogleMock(&argc, argv);
    int rc = RUN_ALL_TESTS();
    tvxtest::runTestEndHooks();
    tvxtest::removeTestRoot();
    return rc;
}
