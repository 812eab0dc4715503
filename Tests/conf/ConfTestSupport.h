// The conf suites' fixture: a fresh store over a file of the test's own.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "conf/ConfInt.h"

namespace conftest {

// Forgets everything the store holds, as a new process would start.
void resetStore();

class ConfTest : public testing::Test {
protected:
    void SetUp() override;

    // Writes `content` as the configuration file and initialises the store over it.
    int start(const std::string& content, bool allowDeprecated = false, bool rawMode = false);
    std::string fileText() const { return tvxtest::readFile(path_); }
    std::string logText() const { return tvxtest::readFile(log_); }
    // The file's lines without their line feeds.
    std::vector<std::string> fileLines() const;

    tvxtest::TempDir dir_;
    std::string path_;
    std::string log_;
};

// A line of the file as the store writes it.
inline std::string line(const std::string& key, const std::string& value) { return key + "=\"" + value + "\"\n"; }

}  // namespace conftest
