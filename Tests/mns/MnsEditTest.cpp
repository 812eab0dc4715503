// Editing from the macro manager: the name codes, local times, the shortcut
// check, settings with the start-up macro, renames through merge lists and
// dependents, and merged macros created, reverted and unified.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>
#include <ctime>

#include "MnsEditTestSupport.h"
#include "conf/Conf.h"
#include "mns/MnsEdit.h"
#include "mns/MnsMerge.h"
#include "utl/UtlText.h"

namespace mnstest {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Runs macro manager edits through the backend on short lists made with build() and checks their
// effect in three places: the rows, the dependents map and the stored metadata text. The map leads
// from a macro to the merged macros that run it, so renames, merges and unifying must keep it in
// step with the merge lists. Rows and map are checked right after a call, while the stored text is
// read only after flushPosted(). Event files are written first where a rename or a merge needs
// them.
class MnsEditTest : public MnsEditFixture {
protected:
    // A name without a key and a key with an empty set both give an empty set here; a test that
    // needs the key itself gone has to count it.
    std::set<QString> dependentsOf(const char* name) const {
        auto it = model_->dependents().find(name);
        return it == model_->dependents().end() ? std::set<QString>{} : it->second;
    }
    // Looks at the first merge step only, which is enough for the lists that build() makes from
    // one set of names.
    QStringList runs(const char* merged) const {
        return at(merged).mergeConfigurations.at(0)->macrosToRun->stringList();
    }
    // Parses the metadata text anew on each call, so edits show up only once the posted work has
    // run. An unknown name gives an empty object, whose members read as 0 or as an empty array.
    QJsonObject storedMacro(const char* name) const {
        const QJsonArray macros =
            QJsonDocument::fromJson(QByteArray::fromStdString(metaDataText()))["Macros"].toArray();
        for (const QJsonValue& m : macros)
            if (m["Name"].toString() == name) return m.toObject();
        return {};
    }
};

// Row 0 is the macro Alpha and row 1 the folder Box; the index is the row being named, or -1 for a
// new entry. A clash with the macro gives 2 and one with the folder 13, both without regard to
// case.
TEST_F(MnsEditTest, NameCodes) {
    build({{"Alpha"}, {"Box", -1, true}});
    struct Case {
        const char* name;
        int index;
        int code;
    };
    // Reserved names give 10 in any case of letters, as LpT3 shows. Pie64_SCHEDULEMACRO begins
    // with the instance the fixture makes current, so this row depends on SetUpTestSuite.
    const Case cases[] = {
        {"", -1, 1},      {"metadata", -1, 10},  {"con", 0, 10},
        {"LpT3", -1, 10}, {"MacroLogs", -1, 10}, {"Pie64_SCHEDULEMACRO", -1, 10},
        {"a:b", 0, 4},   // on a macro row
        {"a:b", 1, 15},  // on a folder row
        {"a:b", -1, 4},   {"a\"b", 0, 4},        {"ALPHA", 1, 2},
        {"alpha", -1, 2},  // a new entry is compared with every row
        {"Alpha", 0, 0},   // its own row
        {"box", 0, 13},   {"Alpha 2", 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(backend_->isMacroNameValid(c.name, c.index), c.code) << c.name << " " << c.index;
}

TEST_F(MnsEditTest, SafeFileNamesForImportAndMerge) {
    for (const char* bad : {"", ".", "..", "../up", "a\\b", "con", "tab\there"})
        EXPECT_FALSE(mnsIsSafeMacroFileName(QString::fromUtf8(bad))) << bad;
    // Dots are refused only as the whole name: "..a" and "x.y" pass, as do spaces and letters
    // outside ASCII.
    for (const char* good : {"x.y", "My Macro", "..a", "Ünïcode"})
        EXPECT_TRUE(mnsIsSafeMacroFileName(QString::fromUtf8(good))) << good;
}

TEST_F(MnsEditTest, LocalTimesFollowTheZoneOfThatDate) {
    const char* old = getenv("TZ");
    // The text is copied because setenv may replace the storage that getenv pointed to.
    const std::string saved = old ? old : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    struct Case {
        int y, mo, d, h, mi, s;
        const char* utc;
    };
    // The last case carries twice: 23:59:61 is 00:00:01 on 1 January in Berlin, and one hour less
    // for UTC gives 23:00:01 on 31 December.
    const Case cases[] = {
        {2024, 7, 15, 10, 0, 0, "2024-07-15T08:00:00.000Z"},     // summer: UTC+2
        {2024, 1, 15, 10, 0, 0, "2024-01-15T09:00:00.000Z"},     // winter: UTC+1
        {2024, 7, 15, 9, 60, 0, "2024-07-15T08:00:00.000Z"},     // minute 60 is the next hour
        {2024, 12, 31, 23, 59, 61, "2024-12-31T23:00:01.000Z"},  // into the next year
    };
    for (const Case& c : cases)
        EXPECT_EQ(utlFormatIsoTime(backend_->getMSecsFromEpochUTC(c.y, c.mo, c.d, c.h, c.mi, c.s)), c.utc)
            << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << ":" << c.s;
    // The old pointer only tells whether the variable was set; an unset TZ has to be removed
    // again, since an empty one is a different setting.
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    // Without this the C library could keep Berlin time for later tests in the same process.
    tzset();
}

TEST_F(MnsEditTest, ShortcutCheck) {
    build({{"A"}, {"B"}});
    // Set on the row with no save, so the check has to read the live list and not the stored text.
    model_->rows()[0]->shortcut = "Ctrl + Shift + A";
    EXPECT_FALSE(backend_->validateShortcut("Ctrl + Shift + A"));
    EXPECT_TRUE(backend_->validateShortcut("Ctrl + Shift + B"));
    EXPECT_FALSE(backend_->validateShortcut(""));  // B has none
}

TEST_F(MnsEditTest, PlayOnStartMovesTheStartupMacro) {
    build({{"A"}, {"B"}});
    const auto save = [&](const char* name, bool playOnStart) {
        // Starts from the macro's present settings, so a save changes just the two members set
        // below.
        MnsMacroSettings s(at(name));
        s.setIsPlayOnStart(playOnStart);
        s.setLoopNumber(7);
        backend_->onMacroSettingsSave(s, row(name));
    };
    save("A", true);
    EXPECT_EQ(confGetString("tvx.startup_macro"), "A");
    EXPECT_TRUE(at("A").isPlayOnStart);
    EXPECT_EQ(at("A").loopIterations, 7);
    // The key holds a single name, so saving B takes it over and must also clear the flag on A.
    save("B", true);
    EXPECT_EQ(confGetString("tvx.startup_macro"), "B");
    EXPECT_FALSE(at("A").isPlayOnStart);
    EXPECT_TRUE(at("B").isPlayOnStart);
    save("A", false);  // not the start-up macro: the key stays
    EXPECT_EQ(confGetString("tvx.startup_macro"), "B");
    // B is the macro the key names, so this time switching the flag off empties the key.
    save("B", false);
    EXPECT_EQ(confGetString("tvx.startup_macro"), "");
    flushPosted();
    EXPECT_EQ(storedMacro("A")["LoopIterations"].toInt(), 7);
}

TEST_F(MnsEditTest, RenamesReachMergeListsAndDependents) {
    // M1 runs A alone and M2 runs A and B in one step, so the map starts as A to M1 and M2, and B
    // to M2.
    build({{"A"}, {"B"}, {"M1", -1, false, true, {"A"}}, {"M2", -1, false, true, {"A", "B"}}, {"Box", -1, true}});
    writeEvents("A");
    backend_->onRenameMacro("Z", row("A"));
    EXPECT_EQ(runs("M1"), QStringList({"Z"}));
    // The new name takes the old one's place in the list, because the order is the order of play.
    EXPECT_EQ(runs("M2"), QStringList({"Z", "B"}));
    EXPECT_THAT(dependentsOf("Z"), UnorderedElementsAre("M1", "M2"));
    EXPECT_EQ(model_->dependents().count("A"), 0u);
    EXPECT_TRUE(std::filesystem::exists(eventFile("Z")));
    // A merged macro's name moves inside the sets of the macros it runs.
    backend_->onRenameMacro("N", row("M2"));
    EXPECT_THAT(dependentsOf("Z"), UnorderedElementsAre("M1", "N"));
    EXPECT_THAT(dependentsOf("B"), UnorderedElementsAre("N"));
    // A folder's rename changes no merge list.
    backend_->onRenameMacro("Crate", row("Box"));
    EXPECT_EQ(at("Crate").isFolder, true);
    EXPECT_EQ(runs("M1"), QStringList({"Z"}));
    EXPECT_EQ(treeProblems(true), "");
}

TEST_F(MnsEditTest, ARefusedFileRenameLeavesTheMergeListsAlone) {
    build({{"A"}, {"M1", -1, false, true, {"A"}}});
    writeEvents("A");
    writeEvents("Taken");  // an event file with no row: the rename is refused
    backend_->onRenameMacro("Taken", row("A"));
    // The row, the merge list and the map all keep A, so a refused file rename has to stop the
    // edit before any of them is touched.
    EXPECT_EQ(at("A").name, "A");
    EXPECT_EQ(runs("M1"), QStringList({"A"}));
    EXPECT_THAT(dependentsOf("A"), UnorderedElementsAre("M1"));
}

TEST_F(MnsEditTest, MergedMacroCreatedRevertedAndUnified) {
    build({{"A"}, {"B"}});
    writeEvents("A", 250);
    writeEvents("B", 100);
    // With -1 the list belongs to no row yet. The caller owns it and deletes it after
    // createMergeMacro, so the new macro must not depend on it.
    auto* list = backend_->getMergeConfigrationListModel(-1);
    list->addMergeConfigration("A");
    list->addMergeConfigration("B");
    MnsMacroSettings settings;
    settings.setAcceleration(2.0);
    backend_->createMergeMacro("Merged", list, settings);
    delete list;
    ASSERT_EQ(row("Merged"), 2);
    EXPECT_TRUE(at("Merged").isNew);
    EXPECT_EQ(at("Merged").mergeConfigurations.size(), 2u);
    EXPECT_THAT(dependentsOf("A"), UnorderedElementsAre("Merged"));
    // The event file exists but holds no events: until it is unified, a merged macro is made up of
    // its steps.
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(tvxtest::readFile(eventFile("Merged"))))["Events"]
                  .toArray()
                  .size(),
              0);
    flushPosted();
    {
        const QJsonArray macros =
            QJsonDocument::fromJson(QByteArray::fromStdString(metaDataText()))["Macros"].toArray();
        ASSERT_EQ(macros.size(), 3);  // the new macro last
        EXPECT_EQ(macros.last()["Name"].toString(), "Merged");
    }

    // The merge window edits the steps in place; Cancel restores the saved ones at the same place.
    const int id = at("Merged").id;
    auto* edit = backend_->getMergeConfigrationListModel(row("Merged"));
    edit->setData(edit->index(0), 5, MnsMergeConfigrationListModel::LoopIterations);
    edit->removeMergeConfigration(1);  // the list's own until Update
    EXPECT_EQ(at("Merged").mergeConfigurations.size(), 2u);
    // The list and the row share the step objects, so setData shows in the model at once, while a
    // removal changes only the list's own sequence.
    EXPECT_EQ(at("Merged").mergeConfigurations[0]->loopIterations, 5);
    delete edit;
    // Goes back to what the flush above stored: two steps, the first with 1 loop and not 5. Row
    // and id must stay the same.
    backend_->resetMergeConfigrations("Merged");
    ASSERT_EQ(row("Merged"), 2);
    EXPECT_EQ(at("Merged").id, id);
    ASSERT_EQ(at("Merged").mergeConfigurations.size(), 2u);
    EXPECT_EQ(at("Merged").mergeConfigurations[0]->loopIterations, 1);
    EXPECT_EQ(at("Merged").acceleration, 2.0);

    // Drops the calls recorded so far, so that the check below sees only what unifying sends.
    root_.clear();
    backend_->onMacroUnify("Merged", false);
    EXPECT_TRUE(at("Merged").mergeConfigurations.empty());
    EXPECT_TRUE(dependentsOf("A").empty());
    const QJsonArray events =
        QJsonDocument::fromJson(QByteArray::fromStdString(tvxtest::readFile(eventFile("Merged"))))["Events"].toArray();
    ASSERT_EQ(events.size(), 4);  // A's two, then B's two after A's last
    // A ends at 250 and B's second event lies 100 after its first, so 250 + 100 = 350. The macro's
    // acceleration of 2.0 does not shorten the written times.
    EXPECT_EQ(events[3]["Timestamp"].toInteger(), 350);
    flushPosted();
    EXPECT_THAT(root_.calls(), ElementsAre("toast 12"));
    EXPECT_TRUE(storedMacro("Merged")["MergeConfigurations"].toArray().isEmpty());
    EXPECT_EQ(treeProblems(true), "");
}

TEST_F(MnsEditTest, UpdateStoresEditedStepsAndDependents) {
    build({{"A"}, {"B"}, {"M", -1, false, true, {"A"}}});
    MnsMergeConfigrationListModel list;
    list.addMergeConfigration("B");
    // Replaces the steps as a whole: M leaves A's set and enters B's. The list lives on the stack,
    // so the backend must not take ownership of it.
    backend_->updateMergeConfigrations(row("M"), &list);
    EXPECT_EQ(runs("M"), QStringList({"B"}));
    EXPECT_TRUE(dependentsOf("A").empty());
    EXPECT_THAT(dependentsOf("B"), UnorderedElementsAre("M"));
    flushPosted();
    EXPECT_EQ(storedMacro("M")["MergeConfigurations"].toArray().at(0)["MacrosToRun"].toArray().at(0).toString(), "B");
}

}  // namespace
}  // namespace mnstest
