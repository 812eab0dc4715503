// The resource files: which copy counts, and what loads from malformed ones.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <future>

#include "EffectFixture.h"
#include "LogCapture.h"
#include "jup/Jup.h"
#include "xpl/Xlog.h"

namespace fs = std::filesystem;
using namespace efftest;

namespace {

const std::string kPkg = "com.tarvix.game";

// The built-in copy of a package's file, as against the user's copy under UserFiles below.
fs::path builtIn(const std::string& file, const std::string& p = kPkg) { return shared() / "Effects" / p / file; }
fs::path userFiles(const std::string& file, const std::string& p = kPkg) {
    return shared() / "Effects" / "UserFiles" / p / file;
}
// The hash is asked for on each call because SetUp does not reset the current user, and an earlier
// test may have changed it.
fs::path klUser(const std::string& file) { return shared() / "KlUsers" / jupUserGetIdHash() / "Effects" / kPkg / file; }
// The tree of a shared package, with the creator's klid as the folder name.
fs::path share(const std::string& klid, const std::string& file) {
    return shared() / "Share" / klid / "Effects" / kPkg / file;
}

// Sets the state directly, so no message is queued for the guest. It takes the module's mutex, so
// a test calls it before taking that lock itself.
void setShare(const std::string& klid, const std::string& package) {
    std::lock_guard lock(g_effect.mutex);
    g_effect.klid = klid;
    g_effect.sharePackage = package;
}

// Answers 0 with the path in found, 2 when no tree has the file, and -1 when share data applies to
// the package but gives no usable copy.
int find(const std::string& file, fs::path* found) { return effectResFindFile(shared(), kPkg, file, found); }

// Returns a pointer into the module's map, or nullptr for an unknown name. The caller holds
// g_effect.mutex, and the pointer is good until the events are loaded again or cleared.
EffectEvent* event(const std::string& name) {
    auto it = g_effect.events.find(name);
    return it == g_effect.events.end() ? nullptr : it->second.get();
}

class EffectRes : public EffectTest {};

TEST_F(EffectRes, FindFileTakesTheFirstCopyInOrder) {
    fs::path found;
    EXPECT_EQ(find("effects.cfg", &found), 2);
    // The copies are written from the lowest rank to the highest: built in, UserFiles, KlUsers.
    // Each new one must win over those already there.
    write(builtIn("effects.cfg"), "{}");
    EXPECT_EQ(find("effects.cfg", &found), 0);
    EXPECT_EQ(found, builtIn("effects.cfg"));
    write(userFiles("effects.cfg"), "{}");
    EXPECT_EQ(find("effects.cfg", &found), 0);
    EXPECT_EQ(found, userFiles("effects.cfg"));
    write(klUser("effects.cfg"), "{}");
    EXPECT_EQ(find("effects.cfg", &found), 0);
    EXPECT_EQ(found, klUser("effects.cfg"));
    fs::remove(klUser("effects.cfg"));
    fs::remove(userFiles("effects.cfg"));
    EXPECT_EQ(find("effects.cfg", &found), 0);
    EXPECT_EQ(found, builtIn("effects.cfg")) << "removing the user's copy falls back";
}

TEST_F(EffectRes, ShareDataLimitsTheSearchToTheCreatorsTreeExceptForEvents) {
    write(builtIn("effects.cfg"), "{}");
    write(builtIn("events.cfg"), "{}");
    // From here on the package has share data, so the two built-in files above are treated
    // differently: effects.cfg is no longer found, events.cfg still is.
    setShare("K1", kPkg);
    fs::path found;
    EXPECT_EQ(find("effects.cfg", &found), -1);
    EXPECT_EQ(find("events.cfg", &found), 0);
    EXPECT_EQ(found, builtIn("events.cfg"));
    // The same search succeeds once the creator's tree has the file, although the built-in copy
    // was there the whole time.
    write(share("K1", "effects.cfg"), "{}");
    EXPECT_EQ(find("effects.cfg", &found), 0);
    EXPECT_EQ(found, share("K1", "effects.cfg"));
    // Share data counts just for the package it names, so this brings back the normal search.
    setShare("K1", "com.other");
    EXPECT_EQ(find("effects.cfg", &found), 0);
    EXPECT_EQ(found, builtIn("effects.cfg")) << "share data of another package changes nothing";
}

TEST_F(EffectRes, NamesThatAreNotOnePlainComponentAreRefused) {
    tvxtest::LogCapture log;
    fs::path found;
    // A package or klid with a separator would reach outside its folder.
    write(shared() / "Effects" / "events.cfg", "{}");
    for (const std::string bad : {"..", "../Effects", "a/b", "a\\b", ".", ""})
        EXPECT_EQ(effectResFindFile(shared(), bad, "events.cfg", &found), 2) << bad;
    write(shared() / "Share" / "events.cfg", "{}");
    write(shared() / "evil" / "effects.cfg", "{}");
    setShare("../evil/..", kPkg);
    // A refused klid gives the same answer as a share without the file; it does not switch back to
    // the other trees.
    EXPECT_EQ(find("effects.cfg", &found), -1);
    EXPECT_TRUE(log.contains(XLOG_MODULE_EFFECT, "klid \"../evil/..\" is not a plain name"));

    // An effect id "../x" would name S/Effects/x when resolved.
    fs::create_directories(shared() / "Effects" / "x");
    std::unordered_map<std::string, std::unique_ptr<EffectDesc>> effects;
    // Taken this late because setShare above locks the same mutex.
    std::lock_guard lock(g_effect.mutex);
    EXPECT_EQ(effectResLoadEffectByID(effects, kPkg, "../x"), 2);
    EXPECT_TRUE(effects.empty());
}

TEST_F(EffectRes, EventsLoadWithTheirDefaultsAndConditions) {
    write(builtIn("events.cfg"), R"({"Events":[
        {"Name":"Kill","Tip":"t","EnableCondition":"!dead","TakeScreenshot":1,"Enabled":0},
        {"Name":"Broken","EnableCondition":"(("},
        {"Name":"Kill","Tip":"second"},
        7,
        {"Name":"Bare"},
        {"Name":"Odd","Enabled":true,"TakeScreenshot":"1","Tip":5,"EnableCondition":""},
        {"Tip":"nameless"}]})");
    std::lock_guard lock(g_effect.mutex);
    ASSERT_EQ(effectResLoadCfg(kPkg), 0);
    // Seven entries leave five events: Kill, Broken, Bare, Odd and the nameless one. The number 7
    // and the second Kill are dropped.
    ASSERT_EQ(g_effect.events.size(), 5u);
    // The event itself stays; just its condition is missing.
    EXPECT_FALSE(event("Broken")->enableCondition) << "a condition that does not parse is none";
    const EffectEvent* kill = event("Kill");
    ASSERT_NE(kill, nullptr);
    EXPECT_EQ(kill->tip, "t") << "the first event with a name stays";
    EXPECT_EQ(kill->enabled, 0);
    EXPECT_EQ(kill->takeScreenshot, 1);
    ASSERT_TRUE(kill->enableCondition);
    const EffectConditionCalls c = effectConditionCalls();
    // The stored condition is "!dead", so tags without "dead" match and tags with it do not.
    EXPECT_TRUE(c.evaluate(kill->enableCondition->tree, {{"kill", {}}}));
    EXPECT_FALSE(c.evaluate(kill->enableCondition->tree, {{"dead", {}}}));
    const EffectEvent* bare = event("Bare");
    ASSERT_NE(bare, nullptr);
    // An absent Enabled reads as 1, while Odd's Enabled of the wrong kind reads as 0 below. Absent
    // and malformed are not the same case.
    EXPECT_EQ(bare->enabled, 1);
    EXPECT_EQ(bare->takeScreenshot, 0);
    EXPECT_FALSE(bare->enableCondition);
    const EffectEvent* odd = event("Odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->enabled, 0) << "true is not an integer";
    EXPECT_EQ(odd->takeScreenshot, 0);
    EXPECT_EQ(odd->tip, "") << "a string of another kind is absent";
    EXPECT_FALSE(odd->enableCondition) << "an empty condition is none";
    // Looked up by the empty string, since an entry without a Name is still loaded.
    EXPECT_NE(event(""), nullptr) << "a nameless event keys the empty name";
}

TEST_F(EffectRes, UnusableFilesLeaveFewerEvents) {
    struct Case {
        const char* name;
        const char* events;  // nullptr: no file
        // 22 means that the file gave no JSON object: missing, unparsable or of another kind. 2
        // means that the object was read but has no Events array.
        int rc;
        const char* logged;
    };
    const Case cases[] = {
        {"missing", nullptr, 22, "[events.cfg] for [com.tarvix.game] not usable!"},
        {"array", "[1,2]", 22, "[events.cfg] for [com.tarvix.game] not usable!"},
        {"garbage", "{\"Events\":[", 22, "Parse json failed with"},
        {"no Events array", R"({"Events":{"Name":"x"}})", 2, "Array [Events] not found!"},
    };
    for (const Case& c : cases) {
        // Clears the file of the case before, so that the case without a file really has none.
        fs::remove_all(shared() / "Effects");
        if (c.events != nullptr) write(builtIn("events.cfg"), c.events);
        tvxtest::LogCapture log;
        std::lock_guard lock(g_effect.mutex);
        EXPECT_EQ(effectResLoadCfg(kPkg), c.rc) << c.name;
        EXPECT_TRUE(g_effect.events.empty()) << c.name;
        EXPECT_TRUE(log.contains(XLOG_MODULE_EFFECT, c.logged)) << c.name;
    }
}

TEST_F(EffectRes, AnOversizedFileIsRefusedUnread) {
    std::string big = R"({"Events":[)";
    while (big.size() < 10 * 1024 * 1024) big += R"({"Name":"x"},)";
    // Closes the array, so the text is valid JSON and its size is the one reason left to refuse
    // it.
    big += R"({"Name":"y"}]})";
    write(builtIn("events.cfg"), big);
    tvxtest::LogCapture log;
    std::lock_guard lock(g_effect.mutex);
    // The same code as for a missing or broken file; the log line tells them apart.
    EXPECT_EQ(effectResLoadCfg(kPkg), 22);
    EXPECT_TRUE(g_effect.events.empty());
    EXPECT_TRUE(log.contains(XLOG_MODULE_EFFECT, "is too large"));
}

TEST_F(EffectRes, ASpecialFileInPlaceOfADescriptionIsRefusedWithoutWaiting) {
    // The guest writes in the shared folder: a pipe named like a file must not
    // hold up the load, which runs on the guest-call worker.
    const fs::path pipe = builtIn("events.cfg");
    fs::create_directories(pipe.parent_path());
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // An object without Enabled leaves the package switched on, so the load goes on to events.cfg.
    write(userFiles("event_data.cfg"), "{}");
    tvxtest::LogCapture log;
    // Both loads run on other threads, so that one that waits on the pipe can be noticed here by a
    // timeout.
    auto load = std::async(std::launch::async, [] {
        std::lock_guard lock(g_effect.mutex);
        return effectResLoadCfg(kPkg);
    });
    auto images = std::async(std::launch::async, [] { return effectResLoadImages(kPkg); });
    // A future from std::async waits for its thread when it is destroyed. A stuck reader must
    // therefore be freed below, or the test would hang instead of failing.
    const bool returned = load.wait_for(std::chrono::seconds(10)) == std::future_status::ready &&
                          images.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // Unblock the readers so that the test can end: each open for writing lets
    // the readers that wait in theirs read an end of file.
    for (int i = 0; i < 400 && !returned; ++i) {
        // With O_NONBLOCK, opening a pipe for writing fails at once when nobody has it open for
        // reading, so this cannot block the test itself. The loop then tries again.
        const int fd = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) close(fd);
        if (load.wait_for(std::chrono::milliseconds(50)) == std::future_status::ready &&
            images.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready)
            break;
    }
    EXPECT_TRUE(returned) << "a reader waited on the pipe";
    // A pipe counts as an unusable file, with the same code as a missing one.
    EXPECT_EQ(load.get(), 22);
    EXPECT_TRUE(images.get().is_null());
    EXPECT_TRUE(log.contains(XLOG_MODULE_EFFECT, "is not a regular file"));
}

TEST_F(EffectRes, LoadLinesReadAsTheyStand) {
    // Compares whole lines, so extra text before or after the expected words fails the test.
    const auto has = [](const tvxtest::LogCapture& log, const std::string& line) {
        const auto texts = log.texts(XLOG_MODULE_EFFECT);
        return std::find(texts.begin(), texts.end(), line) != texts.end();
    };
    write(builtIn("events.cfg"), "{\"Events\":[");
    {
        tvxtest::LogCapture log;
        std::lock_guard lock(g_effect.mutex);
        effectResLoadCfg(kPkg);
        EXPECT_TRUE(has(log, "Try to load json file [" + builtIn("events.cfg").string() + "]"));
        const auto texts = log.texts(XLOG_MODULE_EFFECT);
        // rfind from position 0 checks the beginning of the line alone; what follows the bracket
        // is left open.
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                [](const std::string& t) { return t.rfind("Parse json failed with [", 0) == 0; }));
    }
    // events.cfg is still broken from above, so the line about the disabled package does not
    // depend on a file that loads.
    write(userFiles("event_data.cfg"), R"({"Enabled":false})");
    tvxtest::LogCapture log;
    std::lock_guard lock(g_effect.mutex);
    effectResLoadCfg(kPkg);
    EXPECT_TRUE(has(log, "Effect for [com.tarvix.game] disabled!"));
}

TEST_F(EffectRes, EventDataSwitchesOffOnlyOnFalse) {
    write(builtIn("events.cfg"), R"({"Events":[{"Name":"E"}]})");
    // The flag tells whether the package stays on. Just the JSON value false in an object switches
    // it off; the number 0, the string "false", an array and broken text do not.
    const std::pair<const char*, bool> cases[] = {
        {R"({"Enabled":false})", false},
        {R"({"Enabled":0})", true},
        {R"({"Enabled":"false"})", true},
        {"[false]", true},
        {"not json", true},
        {"{}", true},
    };
    for (const auto& [text, on] : cases) {
        write(userFiles("event_data.cfg"), text);
        tvxtest::LogCapture log;
        std::lock_guard lock(g_effect.mutex);
        // Switched off is not an error: the load answers 0 and leaves no events.
        EXPECT_EQ(effectResLoadCfg(kPkg), 0) << text;
        EXPECT_EQ(g_effect.events.size(), on ? 1u : 0u) << text;
        EXPECT_EQ(log.contains(XLOG_MODULE_EFFECT, "Effect for [com.tarvix.game] disabled!"), !on) << text;
        // The images follow the same switch, so a package that is off hands out null although its
        // events.cfg is there.
        EXPECT_EQ(effectResLoadImages(kPkg).is_null(), !on) << text;
    }
}

TEST_F(EffectRes, EffectsLoadForCandidatesThatHaveAResourceFolder) {
    // NoEntry gets an array in effects.cfg where an object is expected, to show that its event
    // survives that.
    write(builtIn("events.cfg"), R"({"Events":[{"Name":"E"},{"Name":"NoEntry"}]})");
    write(builtIn("effects.cfg"), R"({"E":{
        "Active":[{"Id":"fire"},"ice",{"Id":5},7,"",{"Name":"x"}],
        "Candidate":["fire","ice","ghost","../fire",{"Id":"fire"}]},
        "NoEntry":[1]})");
    // The two effects live in different trees, which is what builtIn tells apart further down.
    makeEffect("fire", true);
    makeEffect("ice", false);
    // A package description alone does not make an effect.
    write(builtIn("Resources/ghost/desc.cfg"), R"({"Description":{"Name":"Ghost"}})");
    // The package's descriptions come before the effect's own; one that does
    // not parse lets the next one count.
    write(shared() / "Effects" / "Resources" / "fire" / "desc.cfg", R"({"Description":{"Name":"Own"}})");
    write(builtIn("Resources/fire/desc.cfg"),
          R"({"Description":{"Name":"Fire","FrameInterval":16,"LoopCount":3,"ImageX":1,"ImageY":2,
              "ImageWidth":30,"ImageHeight":true}})");
    write(userFiles("Resources/fire/desc.cfg"), "{broken");
    write(shared() / "Effects" / "UserFiles" / "Resources" / "ice" / "desc.cfg", R"({"Description":[1]})");
    tvxtest::LogCapture log;
    std::lock_guard lock(g_effect.mutex);
    ASSERT_EQ(effectResLoadCfg(kPkg), 0);
    const EffectEvent* e = event("E");
    ASSERT_NE(e, nullptr);
    // Of the six Active entries two are usable; the numeric Id, the number, the empty string and
    // the object without an Id are skipped.
    EXPECT_EQ(e->active, (std::vector<std::string>{"fire", "ice"})) << "ids as objects read as ids";
    // Candidates are kept as read, with the repeated "fire" and with ids that will not load.
    EXPECT_EQ(e->candidate, (std::vector<std::string>{"fire", "ice", "ghost", "../fire", "fire"}));
    // Five candidates give two effects: "ghost" has no resource folder, "../fire" is not a plain
    // name, and the second "fire" adds nothing to the map.
    ASSERT_EQ(e->effects.size(), 2u);
    const EffectDesc& fire = *e->effects.at("fire");
    EXPECT_TRUE(fire.builtIn);
    // "Fire" and not "Own" shows which description was taken.
    EXPECT_EQ(fire.name, "Fire");
    EXPECT_EQ(fire.frameInterval, 16);
    EXPECT_EQ(fire.loopCount, 3);
    EXPECT_EQ(fire.imageX, 1);
    EXPECT_EQ(fire.imageY, 2);
    EXPECT_EQ(fire.imageWidth, 30);
    // ImageHeight is true in the file, which is not an integer and so reads as 0.
    EXPECT_EQ(fire.imageHeight, 0);
    const EffectDesc& ice = *e->effects.at("ice");
    EXPECT_FALSE(ice.builtIn);
    EXPECT_EQ(ice.frameInterval, 30) << "a description that is not an object keeps the defaults";
    EXPECT_EQ(ice.loopCount, 1);
    // Five counts the candidate list with its repeats, two the effects that loaded, and two the
    // usable Active entries.
    EXPECT_TRUE(log.contains(XLOG_MODULE_EFFECT, "Found [5] effects for [E], [2] exist, [2] actived!"));
    EXPECT_TRUE(event("NoEntry")->effects.empty());
}

TEST_F(EffectRes, MissingEffectsFileKeepsTheEvents) {
    write(builtIn("events.cfg"), R"({"Events":[{"Name":"E"}]})");
    write(builtIn("effects.cfg"), "[]");
    tvxtest::LogCapture log;
    std::lock_guard lock(g_effect.mutex);
    // An effects.cfg that is not an object costs just the effects; the same fault in events.cfg
    // fails the load with 22.
    EXPECT_EQ(effectResLoadCfg(kPkg), 0);
    EXPECT_EQ(g_effect.events.size(), 1u);
    EXPECT_TRUE(log.contains(XLOG_MODULE_EFFECT, "[effects.cfg] for [com.tarvix.game] not usable!"));
}

TEST_F(EffectRes, LoadImagesHandsTheWholeDocumentOrNull) {
    tvxtest::LogCapture log;
    EXPECT_TRUE(effectResLoadImages(kPkg).is_null());
    EXPECT_TRUE(log.contains(XLOG_MODULE_EFFECT, "[events.cfg] for pkg [com.tarvix.game] not found!"));
    write(userFiles("events.cfg"), R"({"Events":[],"Images":[{"ImageId":"fx"}]})");
    const boost::json::value doc = effectResLoadImages(kPkg);
    ASSERT_TRUE(doc.is_object());
    // Images comes through along with Events, as the caller gets the parsed document itself and
    // not the loaded events.
    EXPECT_EQ(doc.at("Images").at(0).at("ImageId").as_string(), "fx");
    // This copy is found but cut short. It gives null like a missing file, with another log line.
    write(userFiles("events.cfg"), R"({"Images":[)");
    EXPECT_TRUE(effectResLoadImages(kPkg).is_null());
    EXPECT_TRUE(log.contains(XLOG_MODULE_EFFECT, "failed to parse cfg data from effect resource"));
}

TEST_F(EffectRes, FirstLaunchMarkerIsConsumedOnce) {
    EXPECT_FALSE(effectIsAppFirstLaunch(kPkg));
    write(userFiles("kl_init"), "");
    // Asking deletes the marker, so a caller gets true once per marker and has to keep the answer
    // if it needs it again.
    EXPECT_TRUE(effectIsAppFirstLaunch(kPkg));
    EXPECT_FALSE(fs::exists(userFiles("kl_init")));
    EXPECT_FALSE(effectIsAppFirstLaunch(kPkg));
    write(shared() / "Effects" / "UserFiles" / "kl_init", "");
    // ".." is not a plain package name: the answer is false, and the marker that lies outside a
    // package folder stays.
    EXPECT_FALSE(effectIsAppFirstLaunch(".."));
    EXPECT_TRUE(fs::exists(shared() / "Effects" / "UserFiles" / "kl_init"));
}

}  // namespace
