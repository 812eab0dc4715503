// The Android-image preference table: which apps of the cloud's answer need
// another image than this instance's, the list the guest reads and the call
// that tells it (seen by the simulated guest), and answers that are refused.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <filesystem>

#include "HcallFakes.h"
#include "HcallFixture.h"
#include "TestSupport.h"
#include "plr/PlrAppImagePreference.h"
#include "utl/Utl.h"
#include "xpl/Xpl.h"

using namespace hcalltest;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

namespace fs = std::filesystem;

class PlrAppImagePreferenceTest : public HcallFixture {
protected:
    // The guest reads its list from the shared folder, so the tests compare this file's bytes as
    // well as the table in memory.
    fs::path guestList() const {
        return utlDataDir() / "Engine" / "UserData" / "SharedFolder" / ".package_image_pref.json";
    }
    // Throws on malformed text, and the function under test takes a parsed value. Broken JSON is
    // therefore tried through the cache file, in the last test.
    static boost::json::value parse(const std::string& text) { return boost::json::parse(text); }
};

// The table is compared in order. The case "another image" names com.b before com.a and expects
// com.a first, so the packages come back sorted.
struct PrefCase {
    const char* name;
    std::string answer;
    std::vector<std::string> table;
    const char* logged;  // part of a PLR line, or ""
};

TEST_F(PlrAppImagePreferenceTest, TheTableHoldsTheAppsOfOtherImagesAndTheGuestIsTold) {
    // The instance runs "Pie64" with ABIs x86 and x64 (mask 3).
    fs::remove(utlDataDir() / "Engine" / "AppImagePreference.json");
    // Loading fills the table from the cache file if there is one, hence the removal above. The
    // image and mask given here hold for every answer parsed below, as the parse call takes only
    // the answer.
    plrLoadAppImagePreference("Pie64", 3);
    const std::string here = R"({"android_image":"Pie64","abi_value":"0"})";
    // 3 is the mask the instance was loaded with, while the 8 of the next entry has no bit in
    // common with it (8 & 3 = 0).
    const std::string hereAbi = R"({"android_image":"Pie64","abi_value":"3"})";
    const std::string otherAbi = R"({"android_image":"Pie64","abi_value":"8"})";
    const std::string other = R"({"android_image":"Rvc64"})";
    // Differs from the instance's image only in case, and must count as another image.
    const std::string lower = R"({"android_image":"pie64"})";
    auto element = [](const std::string& images, const std::string& apps) {
        return R"({"supported_android_images":[)" + images + R"(],"allowed_apps":[)" + apps + "]}";
    };
    // The extra text is pasted right after the app_name value, so it has to begin with a comma.
    // "later wins" uses it to give one app a second app_name.
    auto app = [](const std::string& package, const std::string& extra = "") {
        return R"({"app_package":")" + package + R"(","app_name":"N )" + package + "\"" + extra + "}";
    };
    // An app enters the table when no image of its group fits the instance; one fitting entry
    // beside "Rvc64" is enough to keep it out. A bad image entry is logged and fits nothing, and a
    // bad app entry is logged and skipped while the app after it is still taken.
    const std::vector<PrefCase> cases = {
        {"current image, any ABI", "[" + element(here, app("com.a")) + "]", {}, ""},
        {"current image and ABI", "[" + element(hereAbi + "," + other, app("com.a")) + "]", {}, ""},
        {"another ABI", "[" + element(otherAbi, app("com.a")) + "]", {"com.a"}, ""},
        {"another image",
         "[" + element(other + "," + lower, app("com.b") + "," + app("com.a")) + "]",
         {"com.a", "com.b"},
         ""},
        {"abi as a number",
         "[" + element(R"({"android_image":"Pie64","abi_value":0},)" + other, app("com.a")) + "]",
         {"com.a"},
         "Error in parsing supported image error: "},
        {"abi not a number",
         "[" + element(R"({"android_image":"Pie64","abi_value":"x"})", app("com.a")) + "]",
         {"com.a"},
         "Error in parsing supported image error: "},
        {"a bad app entry",
         "[" + element(other, R"({"app_package":"com.x"},)" + app("com.a")) + "]",
         {"com.a"},
         "Error in parsing supported image error: "},
        {"later wins",
         "[" + element(other, app("com.a")) + "," + element(other, app("com.a", R"(,"app_name":"Two")")) + "]",
         {"com.a"},
         ""},
        {"all current", "[" + element(here, app("com.a")) + "," + element(hereAbi, app("com.b")) + "]", {}, ""},
    };
    // The cases share one table, and each answer replaces it: the last case ends empty although
    // the one before left com.a.
    for (const PrefCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, an error line logged by an earlier case could satisfy the check of a later
        // one.
        log_->clear();
        ASSERT_TRUE(plrParseAppImagePreferenceData(parse(c.answer)));
        EXPECT_EQ(plrAppImagePreferencePackages(), c.table);
        if (*c.logged) {
            EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, c.logged));
        }
        // The guest's list: the table's packages in the indented layout.
        std::string expected = "[\n";
        // A comma follows every package but the last: com.a and com.b give two lines, and only the
        // first ends in a comma.
        for (size_t i = 0; i < c.table.size(); ++i)
            expected += "    \"" + c.table[i] + "\"" + (i + 1 < c.table.size() ? ",\n" : "\n");
        expected += "]\n";
        if (c.table.empty()) expected = "[\n\n]\n";  // the indented layout of an empty array
        EXPECT_EQ(tvxtest::readFile(guestList().string()), expected);
    }
    // Every replacement told the guest, from a thread of its own.
    auto told = [&] {
        // Counts over all messages since the test began, so the total has to reach the number of
        // cases, those with an empty table included.
        long n = 0;
        for (const GuestGcallMessage& m : guest_.reader.messages())
            n += m.opcode == 1035 && m.texts.size() == 1 && m.texts[0] == ".package_image_pref.json";
        return n;
    };
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return told() == long(cases.size()); })) << told();
}

TEST_F(PlrAppImagePreferenceTest, AnAnswerThatIsNoArrayOfGroupsKeepsTheTable) {
    plrLoadAppImagePreference("Pie64", 3);
    ASSERT_TRUE(plrParseAppImagePreferenceData(parse(
        R"([{"supported_android_images":[{"android_image":"Rvc64"}],"allowed_apps":[{"app_package":"com.a","app_name":"A"}]}])")));
    // Taken after the good answer, so each refused answer below can be shown to leave the file
    // byte for byte as it was.
    const std::string list = tvxtest::readFile(guestList().string());
    // In turn: no array, a group that is no object, a group without its images, apps that are no
    // array, and null.
    for (const char* bad : {R"({"a":1})", "[1]", R"([{"allowed_apps":[]}])",
                            R"([{"supported_android_images":[],"allowed_apps":{}}])", "null"}) {
        SCOPED_TRACE(bad);
        log_->clear();
        EXPECT_FALSE(plrParseAppImagePreferenceData(parse(bad)));
        EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, "not an array of app groups"));
        EXPECT_THAT(plrAppImagePreferencePackages(), ElementsAre("com.a"));
        EXPECT_EQ(tvxtest::readFile(guestList().string()), list);
    }
}

TEST_F(PlrAppImagePreferenceTest, TheCacheFileFillsTheTableAtLoad) {
    const fs::path cache = utlDataDir() / "Engine" / "AppImagePreference.json";
    // The cache has the same layout as the cloud's answer, and the file alone fills the table
    // here: no answer is parsed in this test.
    tvxtest::writeFile(
        cache.string(),
        R"([{"supported_android_images":[{"android_image":"Nougat32"}],"allowed_apps":[{"app_package":"com.c","app_name":"C"}]}])");
    plrLoadAppImagePreference("Pie64", 3);
    EXPECT_THAT(plrAppImagePreferencePackages(), ElementsAre("com.c"));
    // A broken cache keeps what the table held.
    tvxtest::writeFile(cache.string(), "{broken");
    plrLoadAppImagePreference("Pie64", 3);
    EXPECT_THAT(plrAppImagePreferencePackages(), ElementsAre("com.c"));
    // The file lies in the data directory, not in the test's temporary one, so it would be read by
    // later loads.
    fs::remove(cache);
}

}  // namespace
