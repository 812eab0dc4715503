// Two real players of one installation against the scripted cloud: both fetch the
// boot-time data, and only the first, which holds the cross-instance display-ads
// lock, applies the sections after the gate (its game-title request and its
// split-screen decision are the ones seen from outside).
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "CldTestSupport.h"
#include "PlayerRun.h"
#include "PrivateXServer.h"

namespace {

using namespace e2e;

std::string instanceOf(const cldtest::Recorded& r) {
    for (const auto& [k, v] : cldtest::formItems(r.body))
        if (k == "instance") return v;
    return {};
}

// The instances that sent a request to `path` so far.
std::multiset<std::string> senders(const std::string& path) {
    std::multiset<std::string> out;
    for (const cldtest::Recorded& r : cldtest::requests())
        if (r.path() == path) out.insert(instanceOf(r));
    return out;
}

bool waitSenders(const std::string& path, size_t count) {
    const auto end = std::chrono::steady_clock::now() + kBootBound;
    while (senders(path).size() < count && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(50ms);
    return senders(path).size() >= count;
}

TEST(PlayerBootData, OnlyTheDisplayAdsLockOwnerAppliesTheSectionsAfterTheGate) {
    cldtest::setRule("/loft_player/get_boot_time_data",
                     {200, R"({"split_screen_ads":{"enable_ads":false},"game_onboardings":[]})"});
    Installation install;
    install.addInstance("Pie64_1");
    {
        std::ofstream conf(install.data() + "/tarvix.conf", std::ios::app);
        conf << "tvx.tarvix_cloud_url=\"" << cldtest::base() << "\"\n"
             << "tvx.cloud_ca_file=\"" << cldtest::caFile() << "\"\n";
    }
    tvxtest::PrivateXServer server("1920x1200x24");
    ASSERT_FALSE(server.display().empty());
    const std::vector<std::string> env = {"DISPLAY=" + server.display(), "QT_QPA_PLATFORM=xcb"};
    Player first({"--instance", "Pie64"}, env);
    ASSERT_TRUE(first.started());
    ASSERT_TRUE(waitSenders("/loft_player/get_boot_time_data", 1)) << install.log();
    ASSERT_TRUE(install.waitLog(" Pie64 [")) << install.log();
    Player second({"--instance", "Pie64_1"}, env);
    ASSERT_TRUE(second.started());
    ASSERT_TRUE(waitSenders("/loft_player/get_boot_time_data", 2)) << install.log();
    EXPECT_EQ(senders("/loft_player/get_boot_time_data"), (std::multiset<std::string>{"Pie64", "Pie64_1"}));
    // Both apply the sections before the gate; the owner alone those after it.
    ASSERT_TRUE(install.waitLog("Pie64_1 [", kBootBound));
    ASSERT_TRUE(install.waitLog("calling enableSplitAds: false")) << install.log();
    ASSERT_TRUE(waitSenders("/loft_player/app_package_custom_info", 1)) << install.log();
    std::this_thread::sleep_for(3s);  // time for a wrong second one
    EXPECT_EQ(senders("/loft_player/app_package_custom_info"), std::multiset<std::string>{"Pie64"});
    const std::string log = install.log();
    size_t received = 0, split = 0;
    for (size_t at = log.find("getBootTimeData response received"); at != std::string::npos;
         at = log.find("getBootTimeData response received", at + 1))
        ++received;
    for (size_t at = log.find("calling enableSplitAds"); at != std::string::npos;
         at = log.find("calling enableSplitAds", at + 1)) {
        ++split;
        const size_t line = log.rfind('\n', at);
        EXPECT_NE(log.substr(line, at - line).find(" Pie64 ["), std::string::npos) << "only the owner decides";
    }
    EXPECT_EQ(received, 2u) << log;
    EXPECT_EQ(split, 1u) << log;
    ASSERT_TRUE(requestStop("Pie64_1"));
    ASSERT_TRUE(requestStop("Pie64"));
    EXPECT_EQ(second.waitExit(), 0);
    EXPECT_EQ(first.waitExit(), 0);
}

}  // namespace
