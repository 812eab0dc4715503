// The installed-app cache against real files, locks and processes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>
#include <thread>

#include "LogCapture.h"
#include "TestSupport.h"
#include "appc/Appc.h"
#include "appc/AppcJson.h"
#include "utl/UtlDirs.h"
#include "win/WinRegistry.h"
#include "xpl/Xpl.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// One data folder per process (the data folder is read once); each case its own instance.
const fs::path& dataDir() {
    // The static initialiser runs once, on the first call, so the folders and the registry value
    // are set up a single time however many cases ask for the path.
    static const fs::path dir = [] {
        // A child process works in its parent's folder, under its parent's locks.
        const char* parent = std::getenv("TVX_APPC_DATA");
        // runChild and the killed-writer case pass their own TVX_OBJECT_DIR under this name. The
        // last argument, 1, overwrites whatever value the child started with, so both processes
        // name the same object folder.
        if (const char* objects = std::getenv("TVX_APPC_OBJECTS")) setenv("TVX_OBJECT_DIR", objects, 1);
        const fs::path d = parent ? fs::path(parent) : fs::path(tvxtest::testRoot() + "/data");
        fs::create_directories(d / "Engine" / "UserData" / "SharedFolder");
        // The path is published in the registry as well as returned, so dataDir() has to run
        // before the first AppcInstance of the process is built. SetUp, the AppcInit case and the
        // child role each call it first for that reason.
        xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", d.string());
        return d;
    }();
    return dir;
}

fs::path sharedDir() { return dataDir() / "Engine" / "UserData" / "SharedFolder"; }

// Gives for example "AppcTest_ReadingTable". Parameterised tests carry slashes in their names, and
// a slash left in would turn the one instance folder into nested ones.
std::string caseInstance() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
        if (c == '/') c = '_';
    return name;
}

// The instance folder is the parent of this path. SetUp removes that parent, and the copy test
// creates it alone to tell a missing instance folder from a missing cache folder.
fs::path cacheDir(const std::string& instance) { return dataDir() / "Engine" / instance / "AppCache"; }

// Counts from today in the file's day.month.year form. The tests use date(0) for a record made by
// addPackage and date(-1), yesterday, for a record read without an install date.
std::string date(int days) { return QDate::currentDate().addDays(days).toString("dd.MM.yyyy").toStdString(); }

// Tells a replaced file from an untouched one even when the bytes are equal, because a file
// renamed over another brings its own inode. A path that cannot be examined gives 0, so a deleted
// file also compares as different from the one written later.
ino_t inode(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// A record in the file's form with the members given (JSON text of an object's inside).
std::string rec(const std::string& package, const std::string& extra = "") {
    // `extra` is pasted in after the last member, so it has to start with a comma. It may repeat a
    // member already there, and then the later value counts: rec("com.keep",
    // R"(,"versionCode":2)") is read as version 2, not 3.
    return R"({"package":")" + package + R"(","activity":"A","appLabel":"L","versionCode":3,"versionName":"1.0")" +
           extra + "}";
}

// `apps` goes in as raw JSON, which lets a case pass "{}" where an array belongs. `filename` is
// put between quotes without escaping. An empty one means the list is inline, and a name points to
// a list file in the shared folder.
std::string syncText(const std::string& filename, const std::string& apps) {
    return R"({"filename":")" + filename + R"(","apps":)" + apps + "}";
}

// Gives each case an instance named after it, with an emptied folder and a log capture of its own.
// A case usually seeds AppCache.json with writeCache, builds a cache with load, changes it, and
// then checks the map, the file and the captured lines.
class AppcTest : public ::testing::Test {
protected:
    // Only removes and creates nothing, so a case starts without even the AppCache folder. The
    // missing-file case relies on this when it expects that loading alone leaves no folder behind.
    // Cases that need files there go through writeCache or make the folder themselves.
    void SetUp() override {
        dataDir();
        instance_ = caseInstance();
        dir_ = cacheDir(instance_);
        fs::remove_all(dir_.parent_path());
    }
    fs::path file() const { return dir_ / "AppCache.json"; }
    void writeCache(const std::string& text) {
        fs::create_directories(dir_);
        tvxtest::writeFile(file().string(), text);
    }
    // Each call builds a separate cache that reads the file anew. Calling it again after a change
    // therefore checks what was saved, while the cache already held by the test checks what is in
    // memory.
    std::unique_ptr<AppcInstance> load() { return std::make_unique<AppcInstance>(instance_); }
    // The names come out in the map's sorted order, so expected lists are written alphabetically
    // whatever order the file had. System apps are not among them; those are reached through
    // getApp.
    static std::vector<std::string> packages(AppcInstance& cache) {
        std::vector<std::string> out;
        for (const auto& [package, app] : cache.getUserApps()) out.push_back(package);
        return out;
    }

    std::string instance_;
    fs::path dir_;
    tvxtest::LogCapture log_;
};

// Error code 2 is ENOENT. The setter at the end names a package the cache does not hold: it still
// returns 0 and saves, which is how the file comes to exist, as an array without records.
TEST_F(AppcTest, AMissingFileGivesAnEmptyCacheAndNoFileUntilAChange) {
    auto cache = load();
    EXPECT_THAT(packages(*cache), IsEmpty());
    EXPECT_TRUE(log_.contains(XLOG_MODULE_APPC, "File " + file().string() + " not present, Error code 2"));
    EXPECT_FALSE(fs::exists(dir_));
    AppcAppInfo out;
    EXPECT_EQ(cache->getUserApp("com.a", out), -1);
    EXPECT_EQ(out.versionCode, -1);
    EXPECT_EQ(cache->setCategory("com.a", "Games"), 0);
    EXPECT_EQ(tvxtest::readFile(file().string()), "[\n]\n");
}

struct ReadCase {
    const char* name;
    std::string text;
    std::vector<std::string> user;  // packages left in the user map
    // True when loading is expected to remove AppCache.json. This is separate from `user`: a file
    // can be given up while the records read before the fault stay in the map.
    bool deleted;
    const char* logged;  // a part of an APPC line, or ""
};

// A record with a bad member empties the whole result, even when a good com.a came before it,
// while an element that is no object stops the reading but keeps the records before it. Of two
// records with one package name a single entry remains, and the file is kept. The type numbers in
// the messages are QJsonValue's: 2 is a number and 3 a string.
TEST_F(AppcTest, ReadingTable) {
    const std::vector<ReadCase> cases = {
        {"object", R"({"package":"com.a"})", {}, true, "Could not create JsonDocument from"},
        {"no json", "not json", {}, true, "Could not create JsonDocument from"},
        {"no package",
         R"([{"activity":"A","appLabel":"L","versionCode":1,"versionName":"1"}])",
         {},
         true,
         "AppcInstance::readFromJsonObj: "},
        {"null package",
         "[" + rec("com.a") + R"(,{"package":null,"activity":"A"}])",
         {},
         true,
         "json value package: Not defined"},
        {"versionCode string",
         R"([{"package":"com.a","activity":"A","appLabel":"L","versionCode":"3","versionName":"1"}])",
         {},
         true,
         "json value versionCode: Invalid type 3 expected Double"},
        {"flag as text",
         "[" + rec("com.a", R"(,"isFullScreen":"yes")") + "]",
         {},
         true,
         "json value isFullScreen: Invalid type 3 expected Bool"},
        {"versionCode too big",
         R"([{"package":"com.a","activity":"A","appLabel":"L","versionCode":3e10,"versionName":"1"}])",
         {},
         true,
         "json value versionCode: out of range"},
        {"path in package", "[" + rec("../../x") + "]", {}, true, "not a package name"},
        {"non-object after a record",
         "[" + rec("com.a") + ",7," + rec("com.b") + "]",
         {"com.a"},
         true,
         "Error in reading json object"},
        {"duplicates",
         "[" + rec("com.b", R"(,"appLabel2":1)") + "," + rec("com.a") + "," +
             R"({"package":"com.b","activity":"B2","appLabel":"L","versionCode":9,"versionName":"9"})" + "]",
         {"com.a", "com.b"},
         false,
         ""},
        {"system app", "[" + rec("com.s", R"(,"isSystemApp":true)") + "," + rec("com.u") + "]", {"com.u"}, false, ""},
        {"empty", "[]", {}, false, ""},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        writeCache(c.text);
        auto cache = load();
        EXPECT_EQ(packages(*cache), c.user);
        EXPECT_EQ(fs::exists(file()), !c.deleted);
        // An empty text makes no claim about the log. Otherwise a failure prints the captured APPC
        // lines, since the bare boolean would not show what was logged instead.
        if (*c.logged) {
            EXPECT_TRUE(log_.contains(XLOG_MODULE_APPC, c.logged))
                << ::testing::PrintToString(log_.texts(XLOG_MODULE_APPC));
        }
    }
}

// The four records cover absent members, members all given, a null install date and a system app.
// The nested "unknown" value and the fractions also take this text away from the cache's own
// reader, so the values seen here come from Qt's parse.
TEST_F(AppcTest, RecordsTakeTheReadingDefaultsAndRoundVersionCodes) {
    writeCache("[" + rec("com.a") + "," +
               R"({"package":"com.b","activity":"B","appLabel":"Bee","versionCode":12.5,"versionName":"2",)"
               R"("installDate":"01.02.2023","orientation":"landscape","isFullScreen":true,"category":"Games",)"
               R"("isFirstLaunch":false,"isHomeApp":true,"iconFileName":"other.png","unknown":[1]},)" +
               rec("com.c", R"(,"versionCode":-12.5,"installDate":null)") + "," +
               rec("com.s", R"(,"isSystemApp":true)") + "]");
    auto cache = load();
    AppcAppInfo a, b, c, s;
    ASSERT_EQ(cache->getUserApp("com.a", a), 0);
    EXPECT_EQ(a.installDate, date(-1));
    EXPECT_TRUE(a.isFirstLaunch);
    EXPECT_EQ(a.orientation, "");
    EXPECT_EQ(a.category, "");
    EXPECT_FALSE(a.isFullScreen);
    EXPECT_FALSE(a.isHomeApp);
    EXPECT_EQ(a.versionCode, 3);
    ASSERT_EQ(cache->getUserApp("com.b", b), 0);
    // Halves round away from zero: 12.5 becomes 13 here, and -12.5 becomes -13 for com.c below.
    // Truncating would give 12 and -12, and rounding half up would give -12 for the negative one.
    EXPECT_EQ(b.versionCode, 13);
    EXPECT_EQ(b.installDate, "01.02.2023");
    EXPECT_EQ(b.orientation, "landscape");
    EXPECT_TRUE(b.isFullScreen);
    EXPECT_EQ(b.category, "Games");
    EXPECT_FALSE(b.isFirstLaunch);
    EXPECT_TRUE(b.isHomeApp);
    // The file said "other.png", but the icon's name is derived from the package. A name taken
    // from the file could point the record at another app's icon.
    EXPECT_EQ(b.iconFileName, "com.b.png");
    EXPECT_EQ(b.iconPath, dir_ / "com.b.png");
    ASSERT_EQ(cache->getUserApp("com.c", c), 0);
    EXPECT_EQ(c.versionCode, -13);
    EXPECT_EQ(c.installDate, date(-1));
    // The system app is found only by getApp, and is never written.
    EXPECT_EQ(cache->getUserApp("com.s", s), -1);
    ASSERT_EQ(cache->getApp("com.s", s), 0);
    EXPECT_EQ(s.appLabel, "L");
    // Called for the save that comes with it: the file on disk is still the seeded text until a
    // setter rewrites it, and that text does contain com.s.
    ASSERT_EQ(cache->setFirstLaunch("com.a", false), 0);
    const std::string written = tvxtest::readFile(file().string());
    EXPECT_EQ(written.find("com.s"), std::string::npos);
    EXPECT_EQ(written.find("isSystemApp"), std::string::npos);
}

// ---- The cache's own reader beside Qt's ----

// The records with the icon path's folder left out (each case's cache has its own).
std::map<std::string, AppcAppInfo> withoutFolder(std::map<std::string, AppcAppInfo> apps) {
    // The map is taken by value, so the caller's records keep their full paths. The two caches
    // compared have different instance names, the second ending in "_qt", and without this step
    // equal records would differ in iconPath alone.
    for (auto& [package, app] : apps) app.iconPath = app.iconPath.filename();
    return apps;
}

// The lines a record's reading logs: the same for either reader.
std::vector<std::string> recordLines(const tvxtest::LogCapture& log) {
    // Keeps only the lines about a member's value. Other lines may name the file or the step that
    // failed, and those differ between a cache that loaded a file and one that was handed a parsed
    // array.
    std::vector<std::string> out;
    for (const std::string& line : log.texts(XLOG_MODULE_APPC))
        if (line.find("json value") != std::string::npos) out.push_back(line);
    return out;
}

// A record with the required members given as JSON texts.
std::string record(const std::string& package, const std::string& activity, const std::string& appLabel = "\"L\"",
                   const std::string& versionCode = "3") {
    // Unlike in rec, the activity, label and version code are pasted in as they stand, so a string
    // argument brings its own quotes. That is what lets the tables place malformed texts such as
    // 01, .5 or a broken escape exactly where a value belongs.
    return R"({"package":")" + package + R"(","activity":)" + activity + R"(,"appLabel":)" + appLabel +
           R"(,"versionCode":)" + versionCode + R"(,"versionName":"1.0"})";
}

struct SameAsQtCase {
    const char* name;
    std::string text;
    bool own;  // the cache's own reader takes the text (else Qt reads it)
};

// Whatever reads the file, the cache, the file and the record lines logged are
// what Qt's reading of the same bytes gives.
TEST_F(AppcTest, AFileIsReadAsQtReadsIt) {
    // Qt's own serialiser makes this text, in the layout the cache's file has. It is the case that
    // matters most for speed and must not fall back to Qt.
    const std::string indented =
        QJsonDocument::fromJson(QByteArray::fromStdString("[" + rec("com.a") + "," + rec("com.b") + "]"))
            .toJson(QJsonDocument::Indented)
            .toStdString();
    // The last column is about the JSON text, not about whether the records are acceptable: a
    // missing member or a string for a flag is still taken by the own reader and refused later.
    // Nested values, repeated members, fractions, out-of-range codes, odd escapes, invalid UTF-8
    // and broken syntax are left to Qt, whose handling then decides.
    const std::vector<SameAsQtCase> cases = {
        {"the written form", indented, true},
        {"white space everywhere", " \t\r\n[ " + rec("com.a") + " ,\n\t" + rec("com.b") + " ]\r\n", true},
        {"escapes", "[" + record("com.a", R"("A\u00e9\u20AC\n\"q\"\\\/\b\f\r\t\u0000")") + "]", true},
        {"UTF-8 with a noncharacter",
         "[" + record("com.a", "\"A\"", "\"\xc3\x84 \xf0\x9f\x98\x80 \xef\xbf\xbf\"") + "]", true},
        {"null and unknown scalars", "[" + rec("com.a", R"(,"isHomeApp":null,"x":"s","y":true,"z":-5,"w":null)") + "]",
         true},
        {"version codes at the edges",
         "[" + record("com.a", "\"A\"", "\"L\"", "-2147483648") + "," +
             record("com.b", "\"A\"", "\"L\"", "2147483647") + "," + record("com.c", "\"A\"", "\"L\"", "-0") + "]",
         true},
        {"a missing member", R"([{"package":"com.a","activity":"A","appLabel":"L","versionName":"1"}])", true},
        {"a member of another type", "[" + rec("com.a", R"(,"isFullScreen":"yes")") + "]", true},
        {"a record without members", "[" + rec("com.a") + ",{ }]", true},
        {"no records", "[ ]", true},
        {"a nested unknown member", "[" + rec("com.a", R"(,"x":[1,{"y":null}])") + "]", false},
        {"a nested known member", "[" + rec("com.a", R"(,"category":{"a":1})") + "]", false},
        {"a repeated member: Qt keeps the last", "[" + rec("com.a", R"(,"activity":"second")") + "]", false},
        {"a fraction", "[" + record("com.a", "\"A\"", "\"L\"", "12.5") + "]", false},
        {"an exponent", "[" + record("com.a", "\"A\"", "\"L\"", "1E+2") + "]", false},
        {"a version code out of range", "[" + record("com.a", "\"A\"", "\"L\"", "3000000000") + "]", false},
        {"Qt's lax number", "[" + record("com.a", "\"A\"", "\"L\"", ".5") + "]", false},
        {"a leading zero", "[" + record("com.a", "\"A\"", "\"L\"", "01") + "]", false},
        {"a raw control byte", "[" + record("com.a", "\"A\"", "\"a\x01z\"") + "]", false},
        {"a surrogate pair escape", "[" + record("com.a", "\"A\"", R"("\ud83d\ude00")") + "]", false},
        {"a stray surrogate escape", "[" + record("com.a", "\"A\"", R"("\ud800")") + "]", false},
        {"an unknown escape", "[" + record("com.a", "\"A\"", R"("\x")") + "]", false},
        {"an escaped key", "[" + rec("com.a", R"(,"c\u0061tegory":"Games")") + "]", true},
        {"overlong UTF-8", "[" + record("com.a", "\"A\"", "\"\xc0\x80\"") + "]", false},
        {"an encoded surrogate", "[" + record("com.a", "\"A\"", "\"\xed\xa0\x80\"") + "]", false},
        {"a text opening with U+FEFF: Qt drops it",
         "[" +
             record("com.a",
                    "\"\xef\xbb\xbf"
                    "A\"") +
             "]",
         false},
        {"a key opening with U+FEFF",
         "[" +
             rec("com.a",
                 ",\"\xef\xbb\xbf"
                 "category\":\"Games\"") +
             "]",
         false},
        {"a byte order mark", "\xef\xbb\xbf[" + rec("com.a") + "]", false},
        {"a trailing comma", "[" + rec("com.a") + ",]", false},
        {"text after the array", "[" + rec("com.a") + "] x", false},
        {"a non-object record", "[" + rec("com.a") + ",7]", false},
        {"cut short", "[" + rec("com.a"), false},
    };
    for (const SameAsQtCase& c : cases) {
        SCOPED_TRACE(c.name);
        AppcJsonList own;
        // Checks the reader directly. The comparison further down would pass even if every text
        // fell back to Qt, so a reader that suddenly refuses the normal form is only noticed here.
        EXPECT_EQ(appcJsonReadList(c.text, &own), c.own);

        // The capture is shared by both readings, so the lines of the first are copied out before
        // the log is cleared for the second.
        log_.clear();
        writeCache(c.text);
        auto cache = load();
        const std::vector<std::string> lines = recordLines(log_);

        log_.clear();
        AppcInstance qt(instance_ + "_qt");  // no file: empty
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(c.text));
        // Qt's verdict on the same bytes: the text must be an array and each record must be
        // accepted. When it is no array the reading is skipped and the second cache stays empty.
        // AppCache.json must survive loading exactly when this is true.
        const bool kept = doc.isArray() && qt.readFromJsonObj(doc.array(), false) == 0;
        EXPECT_EQ(fs::exists(file()), kept);
        EXPECT_EQ(withoutFolder(cache->getUserApps()), withoutFolder(qt.getUserApps()));
        EXPECT_EQ(lines, recordLines(log_));
    }
}

// The same for the guest's list text, merged into a cache.
TEST_F(AppcTest, AListTextIsReadAsQtReadsIt) {
    // com.a is already in the starting cache with version 3, full screen and a category, and the
    // list brings it with version 9 and without those two members. com.n is new. One list thus
    // exercises both the update of a record and the adding of one.
    const std::string apps = "[" + record("com.a", "\"A\"", "\"L\"", "9") + "," + rec("com.n") + "]";
    const std::vector<SameAsQtCase> cases = {
        {"the guest's form", syncText("", apps), true},
        {"members in another order, spaced", " { \"apps\" : " + apps + " ,\n \"filename\" : \"\" } ", true},
        {"unknown scalar members", R"({"v":1,"filename":"","x":null,"apps":)" + apps + "}", true},
        {"apps null", R"({"filename":"","apps":null})", true},
        {"apps absent", R"({"filename":""})", true},
        {"a bad record", syncText("", "[" + rec("com.a") + R"(,{"package":"com.x"}])"), true},
        {"an unknown nested member", R"({"filename":"","x":{"y":[]},"apps":)" + apps + "}", false},
        {"apps an object", R"({"filename":"","apps":{}})", false},
        {"apps twice: Qt keeps the last", R"({"filename":"","apps":[],"apps":)" + apps + "}", false},
        {"filename twice: Qt keeps the last", R"({"filename":"gone.json","filename":"","apps":)" + apps + "}", false},
    };
    const std::string start = "[" + rec("com.a", R"(,"isFullScreen":true,"category":"Games")") + "]";
    for (const SameAsQtCase& c : cases) {
        SCOPED_TRACE(c.name);
        AppcJsonSync own;
        EXPECT_EQ(appcJsonReadSync(c.text, &own), c.own);

        writeCache(start);
        auto cache = load();
        // Loading the starting file may log as well. Clearing after it leaves only the lines of
        // the synchronisation, as the second clear does for the Qt side.
        log_.clear();
        const int rc = cache->syncInstalledApps(c.text);
        const std::vector<std::string> lines = recordLines(log_);

        AppcInstance qt(instance_ + "_qt");
        // The flag is false for reading a cache's own content and true below for merging a guest's
        // list. Both caches must hold the same starting records, or the merged results would not
        // be comparable.
        ASSERT_EQ(qt.readFromJsonObj(QJsonDocument::fromJson(QByteArray::fromStdString(start)).array(), false), 0);
        log_.clear();
        const QJsonValue list = QJsonDocument::fromJson(QByteArray::fromStdString(c.text)).object().value("apps");
        // An absent or null "apps" is no array, so the expected result is -1, as for a refused
        // list. A repeated "apps" is resolved by Qt's object, which keeps the last one.
        const int qtRc = list.isArray() ? qt.readFromJsonObj(list.toArray(), true) : -1;
        EXPECT_EQ(rc, qtRc);
        EXPECT_EQ(withoutFolder(cache->getUserApps()), withoutFolder(qt.getUserApps()));
        EXPECT_EQ(lines, recordLines(log_));
    }
}

// The input lists com.z first and leaves out several members; the output is sorted by package,
// fills in the defaults and orders the keys alphabetically. Non-ASCII text stays as UTF-8 and is
// not written as an escape. The setter both triggers the save and changes com.z, so its
// isFullScreen is true.
TEST_F(AppcTest, TheWrittenFileListsTheTwelveMembersInKeyOrder) {
    writeCache(R"([{"package":"com.z","activity":"Z","appLabel":"Zed \"1\"","versionCode":7,"versionName":"7.0",)"
               R"("installDate":"03.04.2024","isFirstLaunch":false},)"
               R"({"package":"com.a","activity":"A","appLabel":"Ä","versionCode":-1,"versionName":"",)"
               R"("installDate":"01.01.2020","orientation":"portrait","category":"Tools","isHomeApp":true}])");
    auto cache = load();
    ASSERT_EQ(cache->setFullScreen("com.z", true), 0);
    const std::string expected = R"([
    {
        "activity": "A",
        "appLabel": "Ä",
        "category": "Tools",
        "iconFileName": "com.a.png",
        "installDate": "01.01.2020",
        "isFirstLaunch": true,
        "isFullScreen": false,
        "isHomeApp": true,
        "orientation": "portrait",
        "package": "com.a",
        "versionCode": -1,
        "versionName": ""
    },
    {
        "activity": "Z",
        "appLabel": "Zed \"1\"",
        "category": "",
        "iconFileName": "com.z.png",
        "installDate": "03.04.2024",
        "isFirstLaunch": false,
        "isFullScreen": true,
        "isHomeApp": false,
        "orientation": "",
        "package": "com.z",
        "versionCode": 7,
        "versionName": "7.0"
    }
]
)";
    EXPECT_EQ(tvxtest::readFile(file().string()), expected);
}

// The file is written directly; whatever the texts hold it must be Qt's own
// indented form of the records.
TEST_F(AppcTest, TheWrittenFileIsQtsIndentedFormOfTheRecords) {
    // One kind of character per text, so that none hides another.
    const std::vector<std::string> texts = {"plain / slash",
                                            "quote \"",
                                            "back\\slash",
                                            "tab\tnew\nline\r\b\f",
                                            std::string("nul\0x", 5),
                                            "\x01\x1f",
                                            "del \x7f",
                                            "\xc3\x84 \xe4\xb8\xad \xf0\x9f\x98\x80",
                                            "bad \xff\xfe\xc3 utf-8",
                                            "",
                                            std::string(200, '\x01')};  // the last written six times as long
    // Used in turn through i % 5, so the eleven texts meet both ends of the 32-bit range: the
    // largest value goes with text 3 and the smallest with text 4.
    const std::vector<int> codes = {0, -1, 7, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()};
    auto cache = load();
    QJsonArray expected;
    for (size_t i = 0; i < texts.size(); ++i) {
        // Starting at 100 keeps the numbers three digits long, so that sorting as text equals
        // counting up. From 0, "com.t10" would sort before "com.t2" and the expected array would
        // be in another order than the file.
        const std::string package = "com.t" + std::to_string(100 + i);  // in the map's order
        ASSERT_EQ(cache->addPackage(package, texts[i], texts[i], codes[i % codes.size()], texts[i], "", i % 2, false),
                  0);
        ASSERT_EQ(cache->setCategory(package, texts[i]), 0);
        ASSERT_EQ(cache->setOrientation(package, texts[i]), 0);
        ASSERT_EQ(cache->setFullScreen(package, i % 3 == 0), 0);
        AppcAppInfo app;
        ASSERT_EQ(cache->getUserApp(package, app), 0);
        // The expected record is built from what the cache hands back, through QString, which
        // turns invalid UTF-8 into replacement characters. The direct writer has to reach the same
        // bytes for the "bad" text without going through Qt.
        expected.append(QJsonObject{{"activity", QString::fromStdString(app.activity)},
                                    {"appLabel", QString::fromStdString(app.appLabel)},
                                    {"category", QString::fromStdString(app.category)},
                                    {"iconFileName", QString::fromStdString(app.iconPath.filename().string())},
                                    {"installDate", QString::fromStdString(app.installDate)},
                                    {"isFirstLaunch", app.isFirstLaunch},
                                    {"isFullScreen", app.isFullScreen},
                                    {"isHomeApp", app.isHomeApp},
                                    {"orientation", QString::fromStdString(app.orientation)},
                                    {"package", QString::fromStdString(app.package)},
                                    {"versionCode", app.versionCode},
                                    {"versionName", QString::fromStdString(app.versionName)}});
    }
    EXPECT_EQ(tvxtest::readFile(file().string()), QJsonDocument(expected).toJson().toStdString());
    // Each removal saves, and the last one leaves an empty map, so the comparison after it covers
    // the writer's form for no records.
    for (size_t i = 0; i < texts.size(); ++i) ASSERT_EQ(cache->removePackage("com.t" + std::to_string(100 + i)), 0);
    EXPECT_EQ(tvxtest::readFile(file().string()), QJsonDocument(QJsonArray()).toJson().toStdString());
}

// Follows one app through a first install, an update and a reinstall. The last two arguments of
// addPackage are the home-app flag and the update flag; the update flag decides whether install
// date, orientation, full screen and category survive.
TEST_F(AppcTest, AddPackageMovesTheIconAndKeepsSettingsOnUpdate) {
    auto cache = load();
    tvxtest::writeFile((sharedDir() / "icon_a.png").string(), "PNG-A");
    ASSERT_EQ(cache->addPackage("com.a", "A", "Apple", 4, "4.0", "icon_a.png", true, false), 0);
    AppcAppInfo a;
    ASSERT_EQ(cache->getUserApp("com.a", a), 0);
    EXPECT_EQ(a.installDate, date(0));
    EXPECT_TRUE(a.isFirstLaunch);
    EXPECT_TRUE(a.isHomeApp);
    EXPECT_EQ(tvxtest::readFile((dir_ / "com.a.png").string()), "PNG-A");
    EXPECT_FALSE(fs::exists(sharedDir() / "icon_a.png"));

    // An update keeps what the player set, and asks for the first-launch prompts again.
    writeCache(R"([{"package":"com.a","activity":"A","appLabel":"Apple","versionCode":4,"versionName":"4.0",)"
               R"("installDate":"05.05.2020","orientation":"landscape","isFullScreen":true,"category":"Food",)"
               R"("isFirstLaunch":false}])");
    // The cache from before still holds the record it added itself. Only a new one has the seeded
    // settings that the update must keep.
    cache = load();
    log_.clear();
    // The icon named here does not exist in the shared folder. That does not fail the call: it
    // returns 0, logs the error and leaves the icon from the first install in place.
    ASSERT_EQ(cache->addPackage("com.a", "A2", "Apple 2", 5, "5.0", "missing.png", false, true), 0);
    ASSERT_EQ(cache->getUserApp("com.a", a), 0);
    EXPECT_EQ(a.activity, "A2");
    EXPECT_EQ(a.versionCode, 5);
    EXPECT_EQ(a.installDate, "05.05.2020");
    EXPECT_EQ(a.orientation, "landscape");
    EXPECT_TRUE(a.isFullScreen);
    EXPECT_EQ(a.category, "Food");
    EXPECT_TRUE(a.isFirstLaunch);
    // The icon was missing: the record stays, the old icon too.
    EXPECT_TRUE(log_.contains(XLOG_MODULE_APPC, "Error during addPackage " + (dir_ / "com.a.png").string()));
    EXPECT_EQ(tvxtest::readFile((dir_ / "com.a.png").string()), "PNG-A");

    // Not an update: a fresh record.
    ASSERT_EQ(cache->addPackage("com.a", "A", "Apple", 6, "6.0", "", false, false), 0);
    ASSERT_EQ(cache->getUserApp("com.a", a), 0);
    EXPECT_EQ(a.installDate, date(0));
    EXPECT_FALSE(a.isFullScreen);
    EXPECT_EQ(a.category, "");
}

// Package names become file names, so a name with a slash, a space, or an empty part at the start,
// middle or end is refused with -1 before anything is added. The length limit is 255: 256
// characters are refused here and 255 accepted at the end.
TEST_F(AppcTest, AddPackageRefusesNamesThatWouldLeaveTheFolders) {
    auto cache = load();
    // Placed where "../../outside.png" leads when followed from Engine/UserData/SharedFolder: two
    // levels up is Engine. Had the icon name been followed, this file would have been moved away,
    // and the check below would miss it.
    tvxtest::writeFile((dataDir() / "Engine" / "outside.png").string(), "X");
    for (const char* bad : {"../evil", "com/a", "", ".com", "com..a", "com.a.", "com a"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(cache->addPackage(bad, "A", "L", 1, "1", "x.png", false, false), -1);
    }
    EXPECT_EQ(cache->addPackage(std::string(256, 'a'), "A", "L", 1, "1", "x.png", false, false), -1);
    EXPECT_THAT(packages(*cache), IsEmpty());
    // An icon name with a folder part moves nothing; the app is still added.
    ASSERT_EQ(cache->addPackage("com.ok", "A", "L", 1, "1", "../../outside.png", false, false), 0);
    EXPECT_TRUE(fs::exists(dataDir() / "Engine" / "outside.png"));
    EXPECT_FALSE(fs::exists(dir_ / "com.ok.png"));
    EXPECT_THAT(packages(*cache), ElementsAre("com.ok"));
    EXPECT_TRUE(appcIsPackageName("com.Game_2.x9"));
    EXPECT_TRUE(appcIsPackageName(std::string(255, 'a')));
}

// A rename between two file systems fails with EXDEV, so moving the icon has to fall back to
// copying it and deleting the source. The shared folder is replaced by a link into tmpfs to force
// that case.
TEST_F(AppcTest, AnIconOnAnotherVolumeIsCopied) {
    if (!fs::is_directory("/dev/shm")) GTEST_SKIP() << "no tmpfs at /dev/shm";
    // The shared folder on tmpfs, the cache on the test's disk.
    const fs::path tmpfs = fs::path("/dev/shm") / ("appc-" + std::to_string(::getpid()));
    fs::create_directories(tmpfs);
    tvxtest::writeFile((tmpfs / "i.png").string(), "ICON");
    const fs::path saved = sharedDir().string() + ".saved";
    fs::rename(sharedDir(), saved);
    fs::create_directory_symlink(tmpfs, sharedDir());
    auto cache = load();
    const int rc = cache->addPackage("com.far", "A", "L", 1, "1", "i.png", false, false);
    // Removes only the link, not the folder it points to. The real shared folder is put back
    // before any check, because the later cases of this process use the same path.
    fs::remove(sharedDir());
    fs::rename(saved, sharedDir());
    // Has to be looked up before the tmpfs folder is deleted; afterwards the icon would be gone in
    // any case and the check below would prove nothing.
    const bool sourceLeft = fs::exists(tmpfs / "i.png");
    fs::remove_all(tmpfs);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(tvxtest::readFile((dir_ / "com.far.png").string()), "ICON");
    EXPECT_FALSE(sourceLeft);
    EXPECT_FALSE(log_.contains(XLOG_MODULE_APPC, "Error during addPackage"));
}

TEST_F(AppcTest, RemovePackageDeletesItsIconsAndOnlyCachedAppsRewriteTheFile) {
    writeCache("[" + rec("com.a") + "," + rec("com.b") + "," + rec("com.s", R"(,"isSystemApp":true)") + "]");
    tvxtest::writeFile((dir_ / "com.a.png").string(), "P");
    tvxtest::writeFile((dir_ / "com.a.ico").string(), "I");
    auto cache = load();
    // Neither an unknown package nor a system app may cause a save, although both calls return 0.
    // The inode shows this where comparing the content could not: a needless rewrite might give
    // the same records.
    const ino_t before = inode(file());
    EXPECT_EQ(cache->removePackage("com.none"), 0);
    EXPECT_EQ(cache->removePackage("com.s"), 0);  // system apps stay
    EXPECT_EQ(inode(file()), before);
    AppcAppInfo s;
    EXPECT_EQ(cache->getApp("com.s", s), 0);

    // Both icon forms exist for com.a and both must go without a warning. For com.b, which has
    // neither, only the missing .png is reported.
    EXPECT_EQ(cache->removePackage("com.a"), 0);
    EXPECT_FALSE(fs::exists(dir_ / "com.a.png"));
    EXPECT_FALSE(fs::exists(dir_ / "com.a.ico"));
    EXPECT_FALSE(log_.contains(XLOG_MODULE_APPC, "not removed"));
    // No icon at all: the warning for the .png only, and the app goes all the same.
    EXPECT_EQ(cache->removePackage("com.b"), 0);
    EXPECT_TRUE(log_.contains(XLOG_MODULE_APPC, "File " + (dir_ / "com.b.png").string() + " not removed"));
    EXPECT_FALSE(log_.contains(XLOG_MODULE_APPC, "com.b.ico"));
    EXPECT_THAT(packages(*load()), IsEmpty());
}

TEST_F(AppcTest, SettersChangeOneFieldAndAlwaysSave) {
    writeCache("[" + rec("com.a") + "," + rec("com.b") + "]");
    auto cache = load();
    // The seeded text is compact and without defaults, so the first save changes its bytes. This
    // call brings the file into the written form, and only then can the next save be compared byte
    // for byte.
    ASSERT_EQ(cache->setCategory("com.none", "X"), 0);
    const ino_t previous = inode(file());
    const std::string unchanged = tvxtest::readFile(file().string());
    EXPECT_EQ(cache->setCategory("com.none", "X"), 0);
    EXPECT_NE(inode(file()), previous);  // rewritten, the same bytes
    EXPECT_EQ(tvxtest::readFile(file().string()), unchanged);
    EXPECT_EQ(cache->setOrientation("com.a", "landscape"), 0);
    // com.none is not in the cache. The call still succeeds, and the package list at the end shows
    // that no record was made for it.
    EXPECT_EQ(cache->setFullScreenForAll({{"com.a", true}, {"com.b", true}, {"com.none", true}}), 0);
    EXPECT_EQ(cache->setFullScreen("com.b", false), 0);
    EXPECT_EQ(cache->setCategory("com.b", "Games"), 0);
    EXPECT_EQ(cache->setFirstLaunch("com.a", false), 0);
    // The values are read through a second cache, so the checks cover the saved file and not just
    // the memory of the cache that was changed. com.b had full screen set and then cleared, so the
    // later setter must win.
    auto reloaded = load();
    AppcAppInfo a, b;
    ASSERT_EQ(reloaded->getUserApp("com.a", a), 0);
    ASSERT_EQ(reloaded->getUserApp("com.b", b), 0);
    EXPECT_EQ(a.orientation, "landscape");
    EXPECT_TRUE(a.isFullScreen);
    EXPECT_FALSE(a.isFirstLaunch);
    EXPECT_FALSE(b.isFullScreen);
    EXPECT_EQ(b.category, "Games");
    EXPECT_THAT(packages(*reloaded), ElementsAre("com.a", "com.b"));
}

// A regular file at the folder's path makes creating the folder fail, also for a process with full
// rights, where removing write permission might not. The failure is reported as -1, but the change
// is not rolled back in memory, so map and file can differ after a failed save.
TEST_F(AppcTest, ASaveWhoseFolderCannotBeMadeFails) {
    fs::create_directories(dir_.parent_path());
    tvxtest::writeFile(dir_.string(), "a file where the folder goes");
    auto cache = load();
    EXPECT_EQ(cache->setCategory("com.a", "X"), -1);
    EXPECT_TRUE(log_.contains(XLOG_MODULE_APPC, "Failed to create dir " + dir_.string()));
    EXPECT_EQ(cache->addPackage("com.a", "A", "L", 1, "1", "", false, false), -1);
    AppcAppInfo a;
    EXPECT_EQ(cache->getUserApp("com.a", a), 0);  // the map keeps the change
}

// ---- Synchronisation ----

TEST_F(AppcTest, SyncMergeTable) {
    // com.keep has each setting filled in, com.flag has only full screen, and com.gone is absent
    // from the guest's list. Together with com.new and com.sys in that list they cover keeping,
    // overriding, dropping, adding and hiding a record.
    writeCache(R"([{"package":"com.keep","activity":"K","appLabel":"Keep","versionCode":1,"versionName":"1",)"
               R"("installDate":"02.02.2022","orientation":"landscape","isFullScreen":true,"category":"Games",)"
               R"("isFirstLaunch":false},)"
               R"({"package":"com.flag","activity":"F","appLabel":"Flag","versionCode":1,"versionName":"1",)"
               R"("installDate":"02.02.2022","isFullScreen":true},)" +
               rec("com.gone") + "]");
    tvxtest::writeFile((dir_ / "com.gone.png").string(), "P");
    auto cache = load();
    // A member given by the list wins over the cached one, even when it is false, as for com.flag;
    // a member left out keeps the cached value. Inside one record the later of two equal members
    // counts, so com.keep gets version 2, but of two records for com.new the first counts, so its
    // activity stays "A".
    const std::string list = "[" + rec("com.keep", R"(,"versionCode":2)") + "," +
                             rec("com.flag", R"(,"isFullScreen":false,"category":"New")") + "," + rec("com.new") + "," +
                             rec("com.new", R"(,"activity":"second")") + "," +
                             rec("com.sys", R"(,"isSystemApp":true)") + "]";
    ASSERT_EQ(cache->syncInstalledApps(syncText("", list)), 0);
    EXPECT_THAT(packages(*cache), ElementsAre("com.flag", "com.keep", "com.new"));
    AppcAppInfo keep, flag, fresh, sys;
    ASSERT_EQ(cache->getUserApp("com.keep", keep), 0);
    EXPECT_EQ(keep.versionCode, 2);
    EXPECT_EQ(keep.installDate, "02.02.2022");
    EXPECT_EQ(keep.orientation, "landscape");
    EXPECT_TRUE(keep.isFullScreen);
    EXPECT_EQ(keep.category, "Games");
    EXPECT_FALSE(keep.isFirstLaunch);
    ASSERT_EQ(cache->getUserApp("com.flag", flag), 0);
    EXPECT_FALSE(flag.isFullScreen);
    EXPECT_EQ(flag.category, "New");
    EXPECT_TRUE(flag.isFirstLaunch);  // the cache had none: the reading's default
    ASSERT_EQ(cache->getUserApp("com.new", fresh), 0);
    EXPECT_EQ(fresh.activity, "A");
    EXPECT_EQ(fresh.installDate, date(-1));
    EXPECT_TRUE(fresh.isFirstLaunch);
    EXPECT_EQ(cache->getUserApp("com.sys", sys), -1);
    // A system app from the list is kept apart from the user apps. The same name fails through
    // getUserApp and is found through getApp.
    EXPECT_EQ(cache->getApp("com.sys", sys), 0);
    // Gone from map and file; its icon stays.
    EXPECT_TRUE(fs::exists(dir_ / "com.gone.png"));
    EXPECT_THAT(packages(*load()), ElementsAre("com.flag", "com.keep", "com.new"));
}

// The file is rewritten unless it is still the one this cache saved from the same map.
TEST_F(AppcTest, ASyncThatChangesNothingRewritesOnlyAFileItDidNotSave) {
    const std::string list = syncText("", "[" + rec("com.a") + "," + rec("com.b", R"(,"isFullScreen":true)") + "]");
    auto cache = load();
    ASSERT_EQ(cache->syncInstalledApps(list), 0);
    const std::string saved = tvxtest::readFile(file().string());
    const ino_t first = inode(file());
    // The same list against the same map and the file this cache just saved: the unchanged inode
    // shows that the write was skipped, which equal bytes alone would not show.
    ASSERT_EQ(cache->syncInstalledApps(list), 0);
    EXPECT_EQ(inode(file()), first);
    EXPECT_EQ(tvxtest::readFile(file().string()), saved);

    // Each entry alters the file behind the cache's back while its map stays as it was. A check
    // that only compared the map with the list would skip the save and leave the foreign content,
    // or no file, on disk.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"another cache of the instance saved", [&] { ASSERT_EQ(load()->setCategory("com.a", "X"), 0); }},
        {"edited in place", [&] { tvxtest::writeFile(file().string(), "[]"); }},
        {"deleted", [&] { fs::remove(file()); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        // Taken after the change, so that the new inode can only come from the sync. In the
        // deleted case it is 0. The bytes must return to `saved`: the category "X" set through the
        // other cache was not in this one's map and is written over.
        const ino_t before = inode(file());
        ASSERT_EQ(cache->syncInstalledApps(list), 0);
        EXPECT_NE(inode(file()), before);
        EXPECT_EQ(tvxtest::readFile(file().string()), saved);
    }
    // A cache that only loaded the file does not know it to be synced to disk.
    auto fresh = load();
    const ino_t loaded = inode(file());
    ASSERT_EQ(fresh->syncInstalledApps(list), 0);
    EXPECT_NE(inode(file()), loaded);
    EXPECT_EQ(tvxtest::readFile(file().string()), saved);
}

struct SyncFailCase {
    const char* name;
    std::string text;
    const char* fileContent;  // the list file "list.json" in the shared folder, or null
    const char* logged;
};

// The list is applied whole or not at all: in the last two cases a valid com.new precedes the
// fault and must not appear. Loading behaves differently there, since it keeps the records before
// a non-object. "[]]" is no valid JSON and so has no filename member to find.
TEST_F(AppcTest, AFailedSyncChangesNeitherCacheNorFile) {
    const std::vector<SyncFailCase> cases = {
        {"no filename", R"({"apps":[]})", nullptr, "AppcInstance::syncInstalledApps: "},
        {"filename a number", R"({"filename":5,"apps":[]})", nullptr,
         "json value filename: Invalid type 2 expected String"},
        {"not json", "[]]", nullptr, "json value filename: Not defined"},
        {"missing list file", R"({"filename":"list.json"})", nullptr, "not present, Error code 2"},
        {"list file with a folder", R"({"filename":"../list.json"})", nullptr, "not present"},
        {"list file no object", R"({"filename":"list.json"})", "[1,2]", "Error in reading appList as json array"},
        {"apps not an array", syncText("", "{}"), nullptr, "Error in reading appList as json array"},
        {"a bad record", syncText("", "[" + rec("com.new") + R"(,{"package":"com.x"}])"), nullptr,
         "AppcInstance::syncInstalledApps: Error in reading json object"},
        {"a non-object", syncText("", "[" + rec("com.new") + ",1]"), nullptr, "Error in reading json object"},
    };
    writeCache("[" + rec("com.old", R"(,"isFullScreen":true)") + "]");
    const std::string before = tvxtest::readFile(file().string());
    auto cache = load();
    for (const SyncFailCase& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        if (c.fileContent) tvxtest::writeFile((sharedDir() / "list.json").string(), c.fileContent);
        EXPECT_EQ(cache->syncInstalledApps(c.text), -1);
        EXPECT_TRUE(log_.contains(XLOG_MODULE_APPC, c.logged))
            << ::testing::PrintToString(log_.texts(XLOG_MODULE_APPC));
        // For the case that wrote a list file this shows that it is deleted even though its
        // content was refused, so a bad list is not read a second time. The other cases wrote
        // none.
        EXPECT_FALSE(fs::exists(sharedDir() / "list.json"));  // read once and gone
        EXPECT_THAT(packages(*cache), ElementsAre("com.old"));
        EXPECT_EQ(tvxtest::readFile(file().string()), before);
    }
}

// The message carries an empty inline list as well as a file name. The two apps found afterwards
// show that a name given takes precedence; had the inline list been used, the cache would be
// empty.
TEST_F(AppcTest, SyncReadsTheListFileOnceAndDeletesIt) {
    auto cache = load();
    tvxtest::writeFile((sharedDir() / "apps.json").string(), R"({"apps":[)" + rec("com.a") + "," + rec("com.b") + "]}");
    ASSERT_EQ(cache->syncInstalledApps(R"({"filename":"apps.json","apps":[]})"), 0);
    EXPECT_FALSE(fs::exists(sharedDir() / "apps.json"));
    EXPECT_THAT(packages(*cache), ElementsAre("com.a", "com.b"));
    EXPECT_THAT(packages(*load()), ElementsAre("com.a", "com.b"));
}

// ---- Instance copy ----

TEST_F(AppcTest, CopyInstanceCases) {
    // These two instances lie outside the folder SetUp clears, so anything left by an earlier run
    // has to be removed here. The first call also depends on it, as it expects the base to be
    // missing.
    const std::string base = instance_ + "_base", target = instance_ + "_new";
    fs::remove_all(dataDir() / "Engine" / base);
    fs::remove_all(dataDir() / "Engine" / target);
    EXPECT_EQ(appcCopyInstance(base, target), -1);
    EXPECT_TRUE(
        log_.contains(XLOG_MODULE_APPC, "Base instance directory " + cacheDir(base).string() + " doesn't exist"));

    fs::create_directories(cacheDir(base));
    tvxtest::writeFile((cacheDir(base) / "AppCache.json").string(), "[" + rec("com.a") + "]");
    tvxtest::writeFile((cacheDir(base) / "com.a.png").string(), "P");
    // The instance folder above the target must exist.
    EXPECT_EQ(appcCopyInstance(base, target), -1);
    EXPECT_TRUE(log_.contains(
        XLOG_MODULE_APPC, "Failed to create directory " + cacheDir(target).string() + " for new instance " + target));
    // Creates the instance folder but not AppCache below it. The copy makes that last level itself
    // and, as the end of the case shows, refuses when it is already there.
    fs::create_directories(cacheDir(target).parent_path());
    ASSERT_EQ(appcCopyInstance(base, target), 0);
    EXPECT_EQ(tvxtest::readFile((cacheDir(target) / "com.a.png").string()), "P");
    AppcAppInfo a;
    EXPECT_EQ(AppcInstance(target).getUserApp("com.a", a), 0);
    // An existing target: nothing copied.
    fs::remove(cacheDir(target) / "com.a.png");
    EXPECT_EQ(appcCopyInstance(base, target), -1);
    EXPECT_FALSE(fs::exists(cacheDir(target) / "com.a.png"));
}

// Needs a process in which appcInit has not run yet. The cases above build AppcInstance objects
// directly and leave the holder alone, so the first check can expect null.
TEST(AppcInit, TheHolderIsEmptyUntilInitAndSwapsWhole) {
    dataDir();
    tvxtest::LogCapture log;
    EXPECT_EQ(appcGetInstance(), nullptr);
    appcInit("HolderOne");
    AppcInstance* first = appcGetInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getCacheDir(), cacheDir("HolderOne"));
    appcInit("HolderTwo");
    // Asks the holder again instead of using `first`, since the second appcInit replaced the
    // instance that pointer came from.
    EXPECT_EQ(appcGetInstance()->getCacheDir(), cacheDir("HolderTwo"));
}

// ---- Processes ----

std::string env(const char* name) {
    // getenv gives null for an unset name, and a std::string must not be built from null. An unset
    // variable reads as empty text here.
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Not a test of its own: the DISABLED_ prefix keeps it out of a normal run, and the process tests
// start this same program with only this case selected. Its instance, role and package arrive
// through TVX_APPC_ variables.
TEST(AppcChild, DISABLED_Role) {
    dataDir();
    AppcInstance cache(env("TVX_APPC_INSTANCE"));
    if (env("TVX_APPC_ROLE") == "add") {
        // Leaves the process at once with a code for the parent: 0 when the app was added, 3 when
        // not. A failed test run ends with 1, so 3 points to addPackage itself.
        std::exit(cache.addPackage(env("TVX_APPC_PACKAGE"), "A", "L", 1, "1", "", false, false) == 0 ? 0 : 3);
    }
    // "save": alternate a small and a large cache until killed.
    for (int i = 0;; ++i) {
        // Even rounds hold one app and odd rounds 300, com.p0 to com.p299. The large difference in
        // length makes a partly written file stand out, because it would parse as neither count.
        // There is no way out of this loop; the parent ends it with a signal.
        QJsonArray apps;
        const int count = i % 2 ? 300 : 1;
        for (int k = 0; k < count; ++k)
            apps.append(QJsonDocument::fromJson(QByteArray::fromStdString(rec("com.p" + std::to_string(k)))).object());
        cache.readFromJsonObj(apps, false);
        cache.saveToFile();
    }
}

// Starts the child role and waits for it to end, so two calls in a row do not overlap. Gives the
// child's exit code, or -1 when it ended in another way, such as by a signal. The data and object
// folders are handed down so that the child works on the parent's files.
int runChild(const std::string& instance, const std::string& role, const std::string& package) {
    pid_t pid = tvxtest::spawnSelf(
        "AppcChild.DISABLED_Role", "TVX_APPC_",
        {"TVX_APPC_INSTANCE=" + instance, "TVX_APPC_ROLE=" + role, "TVX_APPC_PACKAGE=" + package,
         "TVX_APPC_DATA=" + dataDir().string(), "TVX_APPC_OBJECTS=" + std::string(std::getenv("TVX_OBJECT_DIR"))},
        nullptr);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The second child has to load what the first one saved before adding its own app; starting from
// an empty map it would save com.second alone. The parent builds its cache only afterwards, so it
// sees the file as both left it.
TEST_F(AppcTest, TwoProcessesAddingInTurnKeepBothApps) {
    ASSERT_EQ(runChild(instance_, "add", "com.first"), 0);
    ASSERT_EQ(runChild(instance_, "add", "com.second"), 0);
    EXPECT_THAT(packages(*load()), ElementsAre("com.first", "com.second"));
}

TEST_F(AppcTest, AWriterKilledInsideSaveLeavesTheOldOrTheNewArray) {
    // The fixed seed gives the same series of delays in every run; what the writer is doing at the
    // moment of the kill still varies with the machine.
    std::mt19937 random(75);
    for (int round = 0; round < 6; ++round) {
        // Puts a known text back each round, since the wait below takes any difference from it as
        // the sign that the child has begun saving.
        writeCache("[" + rec("com.start") + "]");
        const std::string first = tvxtest::readFile(file().string());
        pid_t pid = tvxtest::spawnSelf(
            "AppcChild.DISABLED_Role", "TVX_APPC_",
            {"TVX_APPC_INSTANCE=" + instance_, "TVX_APPC_ROLE=save", "TVX_APPC_DATA=" + dataDir().string(),
             "TVX_APPC_OBJECTS=" + std::string(std::getenv("TVX_OBJECT_DIR"))},
            nullptr);
        // A pid of 0 or -1 passed to kill would signal the whole process group or every process it
        // may reach, so a failed start has to end the case here.
        ASSERT_GT(pid, 0);
        const auto until = std::chrono::steady_clock::now() + 30s;
        // Waits for the first finished save, so that the kill falls into the save loop and not
        // into the child's start-up. The limit of 30 seconds keeps a child that does not save from
        // hanging the test.
        while (tvxtest::readFile(file().string()) == first && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(1ms);
        // A further 0 to 19,999 microseconds spreads the kills over different points of a save:
        // before, during or after the writing and the replacing of the file.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        // Confirms that the signal ended the child. A child that had left earlier on its own would
        // make the round pass without a save having been interrupted.
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        log_.clear();
        // A complete small array gives 1 and a complete large one 300. A file cut short would be
        // refused on loading and give another count, along with one of the "Could not" lines
        // checked next.
        const size_t count = load()->getUserApps().size();
        EXPECT_TRUE(count == 1 || count == 300) << count << " apps in round " << round;
        EXPECT_FALSE(log_.contains(XLOG_MODULE_APPC, "Could not")) << round;
        // The lock of the killed writer is free again.
        EXPECT_EQ(load()->setCategory("com.p0", "X"), 0);
    }
}

}  // namespace
