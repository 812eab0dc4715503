// The metadata file: its layout, the loader's defaults and repairs, loads that
// fail and then write nothing, saves killed mid-write, renames, the saves of
// two instances, and the reload that another instance's change asks for.
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "GuiContract.h"
#include "MnsListTestSupport.h"
#include "mns/Mns.h"

namespace mnstest {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using Names = std::vector<std::string>;
namespace fs = std::filesystem;

// A macro object as the settings record writes it.
std::string macro(const std::string& name, const std::string& created = "20240102T030405") {
    return R"({"Name":")" + name + R"(","CreationTime":")" + created +
           R"(","LoopType":"TillLoopNumber","LoopIterations":1,"LoopDuration":0,"LoopInterval":0,)"
           R"("Acceleration":1,"DoNotShowWindowOnFinish":false,"RestartPlayer":false,"RestartPlayerAfterMinutes":60,)"
           R"("MergeConfigurations":[],"StopOnHomeScreen":false,"Shortcut":""})";
}

std::string entry(const std::string& name, int id, bool folder, int parent, const std::string& order = "") {
    return R"({"Name":")" + name + R"(","ID":)" + std::to_string(id) + R"(,"IsFolder":)" + (folder ? "true" : "false") +
           R"(,"ParentFolder":)" + std::to_string(parent) + R"(,"IsOpen":true,"IsVisible":true)" +
           (order.empty() ? "" : R"(,"Order":)" + order) + "}";
}

class MnsMetaDataTest : public MnsListTest {
protected:
    void SetUp() override {
        MnsListTest::SetUp();
        fs::create_directories(macroFolder());
        g_mns->nextMacroId = 1;
    }
    void writeMetaData(const std::string& text) { tvxtest::writeFile(macroFolder() + "/MetaData.json", text); }
    // A new list populated from the file, as start-up and a reload make it.
    bool load() {
        fresh();
        log_.clear();
        const bool ok = model_->populate();
        flushPosted();
        return ok;
    }
};

TEST_F(MnsMetaDataTest, AFullSaveWritesTheLayout) {
    build({{"Tools", -1, true}, {"Farm", 0, false, true, {"Dig"}, 2}, {"Dig"}});
    model_->rows()[1]->creationTime = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9));
    model_->rows()[1]->shortcut = "Ctrl + F";
    model_->rows()[2]->creationTime = QDateTime(QDate(2024, 5, 7), QTime(7, 8, 9));
    g_mns->nextMacroId = 4;
    model_->setPTabIndex(1);
    auto recorded = std::make_shared<MnsMacroInfo>();
    recorded->name = "Dig";  // the new recording of that name goes last, once
    recorded->creationTime = QDateTime(QDate(2024, 5, 8), QTime(1, 2, 3));
    mnsSaveToMacroMetaData(recorded);
    EXPECT_FALSE(fs::exists(macroFolder() + "/MetaData.json")) << "queued";
    flushPosted();
    EXPECT_EQ(metaDataText(), dataFile("metadata.json"));
    EXPECT_THAT(problems(log_), IsEmpty());

    // Texts to escape, fractions, steps: Qt's own writer gives the same bytes.
    model_->rows()[1]->name = "Farm \"north\" \\ Dünen\t";
    model_->rows()[1]->acceleration = 0.1;
    model_->rows()[1]->mergeConfigurations.push_back(
        std::make_shared<MnsMergeConfigration>(QStringList{"x", "ä\n"}, 3, 2, 1, 2.5));
    model_->rows()[0]->name = "";
    mnsSaveToMacroMetaData(nullptr);
    flushPosted();
    const std::string text = metaDataText();
    EXPECT_EQ(text, QJsonDocument::fromJson(QByteArray::fromStdString(text)).toJson().toStdString());
    EXPECT_THAT(text, HasSubstr("Dünen"));
}

TEST_F(MnsMetaDataTest, LoadingFillsDefaultsAndRepairsWhatTheListCannotHold) {
    // No Organization: oldest first, ids by place in "Macros", saved at once with one.
    writeMetaData(R"({"Macros":[)" + macro("New", "20240301T000000") + "," + macro("Old", "20230101T000000") + "," +
                  macro("Mid", "20240101T000000") + "]}");
    ASSERT_TRUE(load());
    EXPECT_EQ(names(), (Names{"Old", "Mid", "New"}));
    EXPECT_EQ(at("Old").id, 1);
    EXPECT_EQ(g_mns->nextMacroId, 1);
    EXPECT_EQ(model_->pTabIndex(), 0);
    EXPECT_THAT(metaDataText(), HasSubstr("\"Organization\""));
    ASSERT_TRUE(load());
    EXPECT_EQ(names(), (Names{"Old", "Mid", "New"}));

    struct Case {
        const char* what;
        std::string file;
        Names rows;
        int tab;
    };
    const Case cases[] = {
        {"TabIndex 1.6 opens tab 2; Order absent or null is no rank",
         R"({"TabIndex":1.6,"NextMacroId":7,"Macros":[)" + macro("A") + "," + macro("B") + R"(],"Organization":[)" +
             entry("A", 0, false, -1, "null") + "," + entry("B", 1, false, -1) + "]}",
         {"A", "B"},
         2},
        {"a bad record and a bad entry are left out alone",
         R"({"Macros":[)" + macro("A") + R"(,{"Name":"Bad"},)" + macro("C") + R"(],"Organization":[)" +
             entry("A", 0, false, -1) + R"(,{"Name":"C","ID":"1"},)" + entry("C", 2, false, -1, "3") + "]}",
         {"A", "C"},
         0},
        {"a repeated id, a parent that is no folder, a child listed before its folder",
         R"({"Macros":[)" + macro("a") + "," + macro("b") + "," + macro("c") + R"(],"Organization":[)" +
             entry("a", 5, false, 9) + "," + entry("F", 9, true, -1) + "," + entry("b", 5, false, 0) + "," +
             entry("c", 6, false, 5) + "]}",
         {"F", "a", "b", "c"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeMetaData(c.file);
        ASSERT_TRUE(load());
        EXPECT_EQ(names(), c.rows);
        EXPECT_EQ(model_->pTabIndex(), c.tab);
        EXPECT_EQ(treeProblems(true), "");
    }
    EXPECT_EQ(at("a").parentFolder, 9);
    EXPECT_EQ(at("b").parentFolder, -1) << "its parent was a macro";
    EXPECT_NE(at("b").id, 5);
    writeMetaData(cases[0].file);
    ASSERT_TRUE(load());
    EXPECT_EQ(g_mns->nextMacroId, 7);
    EXPECT_EQ(at("A").order, -1);
}

TEST_F(MnsMetaDataTest, AFileThatIsNotReadWholeIsNeverWrittenOver) {
    const std::string files[] = {"{ not json", R"({"Macros":5})", R"({"NextMacroId":"x","Macros":[]})", "",
                                 R"({"Macros":[],"TabIndex":true})"};
    for (const std::string& text : files) {
        SCOPED_TRACE(text);
        writeMetaData(text);
        EXPECT_FALSE(load());
        EXPECT_THAT(problems(log_), Contains(HasSubstr("Error in parsing macro metadata")));
        build({{"Mine"}});
        model_->collapseFolder(0, true);  // a change that saves
        mnsSaveToMacroMetaData(nullptr);
        flushPosted();
        mnsSaveTabIndex();
        EXPECT_EQ(metaDataText(), text);
        EXPECT_THAT(problems(log_), Contains(HasSubstr("left as it is")));
    }
    // Once the file reads again, saves go on.
    writeMetaData(R"({"Macros":[]})");
    ASSERT_TRUE(load());
    build({{"Mine"}});
    mnsSaveToMacroMetaData(nullptr);
    flushPosted();
    EXPECT_THAT(metaDataText(), HasSubstr("\"Mine\""));

    // One that is there but cannot be opened is an error, and is not written over.
    fs::remove(macroFolder() + "/MetaData.json");
    fs::create_directory(macroFolder() + "/MetaData.json");
    EXPECT_FALSE(load());
    EXPECT_THAT(problems(log_), Contains(HasSubstr("Error in opening macro metadata for reading")));
    build({{"Mine"}});
    mnsSaveToMacroMetaData(nullptr);
    flushPosted();
    EXPECT_TRUE(fs::is_directory(macroFolder() + "/MetaData.json"));

    // No file at all, as on a fresh install: no macros and no error; the first save makes it.
    fs::remove(macroFolder() + "/MetaData.json");
    EXPECT_TRUE(load());
    EXPECT_THAT(problems(log_), IsEmpty());
    EXPECT_TRUE(model_->rows().empty());
    build({{"First"}});
    mnsSaveToMacroMetaData(nullptr);
    flushPosted();
    EXPECT_THAT(metaDataText(), HasSubstr("\"First\""));
}

// A record or an entry the list cannot take stays in the file as it stood, through every save, until
// the user changes or deletes its macro; a macro whose entry cannot be read shows at the top level.
TEST_F(MnsMetaDataTest, WhatCouldNotBeReadIsWrittenBackAsItStands) {
    build({{"A"}, {"F", -1, true}, {"B", 1}, {"C", 1, false, true, {}, 4}});
    model_->rows()[2]->loopIterations = 7;
    mnsSaveToMacroMetaData(nullptr);
    flushPosted();
    const std::string good = metaDataText();
    // The element of the file that holds `marker`, from its brace to its brace.
    auto element = [](const std::string& text, const std::string& marker) {
        const size_t at = text.find(marker);
        const size_t from = text.rfind("\n        {", at) + 9;
        return text.substr(from, text.find("\n        }", at) + 10 - from);
    };
    auto count = [](const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    };
    auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    // A change that saves, elsewhere in the list.
    auto change = [&] {
        model_->collapseFolder(row("F"), false);
        flushPosted();
    };

    SCOPED_TRACE("a macro record that is refused");
    const std::string badRecord = replaced(good, "\"LoopIterations\": 7", "\"LoopIterations\": \"seven\"");
    const std::string record = element(badRecord, "\"seven\"");
    writeMetaData(badRecord);
    ASSERT_TRUE(load());
    EXPECT_EQ(names(), (Names{"A", "F", "B", "C"}));
    for (int i = 0; i < 2; ++i) {
        change();
        EXPECT_EQ(count(metaDataText(), record), 1u) << metaDataText();
        ASSERT_TRUE(load());
    }
    // Changed by the user: the row's record replaces it.
    model_->rows()[static_cast<size_t>(row("B"))]->loopIterations = 3;
    change();
    EXPECT_EQ(count(metaDataText(), "seven"), 0u);
    EXPECT_EQ(count(metaDataText(), "\"LoopIterations\": 3"), 1u);
    // Deleted: gone with its file.
    writeMetaData(badRecord);
    tvxtest::writeFile(eventFile("B"), "{\"Events\": []}");
    ASSERT_TRUE(load());
    model_->deleteMacro("B");
    flushPosted();
    EXPECT_EQ(count(metaDataText(), "seven"), 0u);
    EXPECT_FALSE(fs::exists(macroFolder() + "/B.json"));
    // A record without a name or an entry is kept too, at the end.
    const std::string nameless = replaced(good, "\"Name\": \"A\",", "\"Name\": 5,");
    writeMetaData(nameless);
    ASSERT_TRUE(load());
    change();
    EXPECT_EQ(count(metaDataText(), element(nameless, "\"Name\": 5")), 1u);

    SCOPED_TRACE("an Organization entry that is refused");
    const std::string badEntry = replaced(good, "\"Order\": 4", "\"Order\": \"four\"");
    const std::string entryText = element(badEntry, "\"four\"");
    writeMetaData(badEntry);
    ASSERT_TRUE(load());
    EXPECT_EQ(names(), (Names{"A", "F", "B", "C"}));
    EXPECT_EQ(at("C").parentFolder, -1) << "at the top level";
    for (int i = 0; i < 2; ++i) {
        change();
        const std::string saved = metaDataText();
        EXPECT_EQ(count(saved, entryText), 1u) << saved;
        EXPECT_EQ(count(saved, "\"Name\": \"C\""), 3u) << "its record, the new entry and the kept one";
        ASSERT_TRUE(load());
        EXPECT_EQ(names(), (Names{"A", "F", "B", "C"}));
    }
}

// The tab save changes the tab's value alone: every other byte stays, a record the list could not
// read too, in whatever layout the file has it; the next full save still writes that record as it stood.
TEST_F(MnsMetaDataTest, TheTabSaveRewritesOnlyTheTab) {
    const std::string refused = R"({ "Name" : "B",  "LoopIterations" : "seven",
      "Acceleration": 1.50 })";
    const std::string head = R"({"Macros":[)" + macro("A") + ",\n  " + refused + R"(],"Organization":[)" +
                             entry("A", 0, false, -1) + R"(],"Extra":{"kept":[1, 2.50]})";
    struct Case {
        std::string file, saved;
    };
    const Case cases[] = {
        {head + R"(,"TabIndex":0})", head + R"(,"TabIndex":1})"},
        {head + R"(,"TabIndex":2, "TabIndex": 2.4 , "Z": null} )",
         head + R"(,"TabIndex":2, "TabIndex": 1 , "Z": null} )"},
        {head + "\n}\n", head + ",\n    \"TabIndex\": 1\n}\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        writeMetaData(c.file);
        ASSERT_TRUE(load());
        EXPECT_EQ(names(), (Names{"A"}));
        model_->setPTabIndex(1);
        mnsSaveTabIndex();
        EXPECT_EQ(metaDataText(), c.saved);
    }
    mnsSaveToMacroMetaData(nullptr);
    flushPosted();
    const std::string saved = metaDataText();
    EXPECT_EQ(saved.find(refused), saved.rfind(refused));
    EXPECT_NE(saved.find(refused), std::string::npos) << saved;
}

TEST_F(MnsMetaDataTest, RenamingMovesTheFileAndTheStartUpSettingOrKeepsTheOldName) {
    build({{"Farm"}, {"Dig"}, {"NoFile"}});
    mnsSaveMacroToFile(std::make_unique<MnsMacro>(), "Farm");
    mnsSaveMacroToFile(std::make_unique<MnsMacro>(), "Dig");
    confSetString("tvx.startup_macro", "Farm");
    confCommit();
    EXPECT_EQ(mnsRenameMacro("Harvest", row("Farm")), 0);
    EXPECT_EQ(at("Harvest").id, 0);
    EXPECT_TRUE(fs::exists(eventFile("Harvest")));
    EXPECT_FALSE(fs::exists(eventFile("Farm")));
    EXPECT_EQ(confGetString("tvx.startup_macro"), "Harvest");
    flushPosted();
    EXPECT_THAT(metaDataText(), HasSubstr("\"Harvest\""));

    log_.clear();
    EXPECT_EQ(mnsRenameMacro("Dig", row("Harvest")), -1) << "onto an existing event file";
    EXPECT_EQ(names(), (Names{"Harvest", "Dig", "NoFile"}));
    EXPECT_TRUE(fs::exists(eventFile("Harvest")));

    EXPECT_EQ(mnsRenameMacro("Found", row("NoFile")), 0) << "no event file to move";
    EXPECT_THAT(problems(log_), Contains(HasSubstr("Unable to rename file err: 2")));
    EXPECT_EQ(names()[2], "Found");

    // A folder that refuses the move: the old name stays.
    ASSERT_EQ(chmod(macroFolder().c_str(), 0555), 0);
    if (::access(macroFolder().c_str(), W_OK) != 0) {
        EXPECT_EQ(mnsRenameMacro("Moved", row("Dig")), -1);
        EXPECT_EQ(names()[1], "Dig");
        EXPECT_TRUE(fs::exists(eventFile("Dig")));
    }
    chmod(macroFolder().c_str(), 0755);
    flushPosted();
}

TEST_F(MnsMetaDataTest, ASaveKeepsTheMacrosAnotherInstanceWroteMeanwhile) {
    build({{"Mine"}, {"Gone"}});
    mnsSaveToMacroMetaData(nullptr);
    flushPosted();
    // Another instance saves its list: ours plus its new one, and a record neither can read.
    std::string odd = macro("Odd");
    odd.replace(odd.find(R"("LoopIterations":1)"), 18, R"("LoopIterations":"one")");
    writeMetaData(R"({"Macros":[)" + macro("Mine") + "," + macro("Gone") + "," + macro("Theirs") + "," + odd +
                  R"(],"Organization":[)" + entry("Mine", 0, false, -1) + "," + entry("Gone", 1, false, -1) + "," +
                  entry("Theirs", 2, false, -1) + "]}");
    std::this_thread::sleep_for(10ms);
    model_->deleteMacro("Gone");  // deleted here before this instance read theirs
    flushPosted();
    EXPECT_EQ(names(), (Names{"Mine", "Theirs"}));
    const std::string text = metaDataText();
    EXPECT_THAT(text, HasSubstr("\"Theirs\""));
    EXPECT_THAT(text, testing::Not(HasSubstr("\"Gone\"")));
    EXPECT_EQ(treeProblems(true), "");
    auto once = [&](const std::string& saved) {
        EXPECT_NE(saved.find(odd), std::string::npos) << saved;
        EXPECT_EQ(saved.find(odd), saved.rfind(odd));
    };
    once(text);
    // Nothing new since: nothing taken in again.
    mnsSaveToMacroMetaData(nullptr);
    flushPosted();
    EXPECT_EQ(names(), (Names{"Mine", "Theirs"}));
    once(metaDataText());
    // Their next save, unchanged: the unread record is not taken in twice.
    writeMetaData(text);
    std::this_thread::sleep_for(10ms);
    mnsSaveToMacroMetaData(nullptr);
    flushPosted();
    once(metaDataText());
}

// Saves the list of TVX_MNS_COUNT macros in TVX_MNS_FOLDER over and over until killed.
TEST(MnsMetaDataChild, DISABLED_Saver) {
    const char* folder = std::getenv("TVX_MNS_FOLDER");
    if (folder == nullptr) GTEST_SKIP() << "runs only as a child of the metadata tests";
    tvxtest::qtApp();
    mnsSetMacroFolder(folder);
    g_mns->macroViewModel = std::make_shared<MnsMacroViewModel>();
    const int count = std::atoi(std::getenv("TVX_MNS_COUNT"));
    for (int i = 0; i < count; ++i) {
        auto item = std::make_shared<MnsMacroInfo>();
        item->name = QString("Macro %1").arg(i);
        item->id = -1;
        g_mns->macroViewModel->addRow(item, -1);
    }
    for (;;) {
        mnsSaveToMacroMetaData(nullptr);
        flushPosted();
    }
}

TEST_F(MnsMetaDataTest, ASaverKilledMidWriteLeavesAWholeFile) {
    std::mt19937 random(2018);
    for (int round = 0; round < 6; ++round) {
        const int count = round % 2 ? 300 : 40;
        fs::remove(macroFolder() + "/MetaData.json");
        pid_t pid =
            tvxtest::spawnSelf("MnsMetaDataChild.DISABLED_Saver", "TVX_MNS_",
                               {"TVX_MNS_FOLDER=" + macroFolder(), "TVX_MNS_COUNT=" + std::to_string(count)}, nullptr);
        ASSERT_GT(pid, 0);
        const auto until = std::chrono::steady_clock::now() + 30s;
        while (!fs::exists(macroFolder() + "/MetaData.json") && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        ASSERT_TRUE(load()) << "round " << round;
        EXPECT_EQ(model_->rowCount(), count);
    }
}

TEST_F(MnsMetaDataTest, AChangeNoticeReloadsTheListOrWaitsForThePlaybackToEnd) {
    writeMetaData(R"({"Macros":[)" + macro("A") + "," + macro("B") + R"(],"Organization":[)" +
                  entry("A", 0, false, -1) + "," + entry("B", 1, false, -1) + "]}");
    ASSERT_TRUE(load());
    const std::shared_ptr<MnsMacroViewModel> before = g_mns->macroViewModel;
    {
        XplLock lock(g_mns->mutex);
        g_mns->macroState = MNS_MACRO_PLAYING;
    }
    std::thread([] { mnsOnMetaDataModified(nullptr); }).join();  // the IPC thread
    flushPosted();
    EXPECT_EQ(g_mns->macroViewModel, before);
    EXPECT_TRUE(locked(&MnsGlobal::reloadPending));
    EXPECT_THAT(log_.lines(XLOG_MODULE_MNS),
                Contains(testing::Field(&tvxtest::LoggedLine::text, "mnsOnMetaDataModified returned")));
    // The playback ends: again, with the record it played.
    {
        XplLock lock(g_mns->mutex);
        g_mns->macroState = MNS_MACRO_STOPPED;
    }
    const std::shared_ptr<MnsMacroInfo> oldRow = before->rows()[1];
    auto played = std::make_shared<MnsMacroInfo>(*oldRow);
    std::thread([played] { mnsOnMetaDataModified(played); }).join();
    flushPosted();
    // Read again into the same list, which open windows keep showing.
    ASSERT_EQ(g_mns->macroViewModel, before);
    EXPECT_FALSE(locked(&MnsGlobal::reloadPending));
    const MnsMacroViewModel& now = *g_mns->macroViewModel;
    EXPECT_NE(now.rows()[1], oldRow) << "the rows are the file's";
    EXPECT_EQ(now.rows()[1]->order, 1) << "ranked in the reloaded list";
    EXPECT_THAT(metaDataText(), HasSubstr("\"Order\": 1"));

    // A file that no longer loads: the list in use stays.
    writeMetaData("garbage");
    const std::shared_ptr<MnsMacroViewModel> kept = g_mns->macroViewModel;
    mnsOnMetaDataModified(nullptr);
    flushPosted();
    EXPECT_EQ(g_mns->macroViewModel, kept);
    EXPECT_THAT(problems(log_), Contains(HasSubstr("Repopulating from model backup, backupMacroCount: 2")));
    model_ = g_mns->macroViewModel;
}

TEST_F(MnsMetaDataTest, TheListAndItsFileAreForTheGuiThreadOnly) {
    if (!tvxtest::kGuiContractsChecked) GTEST_SKIP() << "assertions are off in this build";
    build({{"Farm"}, {"F", -1, true}});
    tvxtest::expectGuiThreadOnly({
        {"mnsSaveToMacroMetaData", [] { mnsSaveToMacroMetaData(nullptr); }},
        {"mnsSaveTabIndex", [] { mnsSaveTabIndex(); }},
        {"mnsRenameMacro", [] { mnsRenameMacro("Other", 0); }},
        {"mnsUnifyMacro", [] { mnsUnifyMacro("Farm"); }},
        {"deleteMacro", [] { g_mns->macroViewModel->deleteMacro("Farm"); }},
        {"dragComplete", [] { g_mns->macroViewModel->dragComplete(0, 1, false, true); }},
    });
}

}  // namespace
}  // namespace mnstest
