// The effect module's test bench: the shared folder of a test data directory,
// the input-map condition language installed, and recordings of what the
// module asked of the guest and of its neighbours.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "effect/EffectPrivate.h"

namespace efftest {

using Calls = std::vector<std::string>;

// The guest calls, in the order the sender thread made them ("ctl(code,name,data)", "shot").
Calls guest();
// The neighbours' calls ("gfilter(p)", "tmap(p,force)", "upgrade(p)").
Calls calls();
void clearRecords();
// While set, the fake guest call waits until it is cleared again.
void holdGuest(bool hold);

const std::filesystem::path& shared();
void write(const std::filesystem::path& path, const std::string& text);
std::string read(const std::filesystem::path& path);
// Makes an effect's resource folder: built in, or the user's.
void makeEffect(const std::string& id, bool builtIn = true);

class EffectTest : public testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;
    // Waits until the sender thread handed over everything queued so far.
    static Calls flushedGuest();
};

}  // namespace efftest
