// The macro list: roles, ids, tabs, search, recent ranks, the folder tree's
// drops, depth rule, deletes and merge-cycle rule, and a seeded random run of
// the window's operations under Qt's model tester with the tree's invariants
// checked after every step.
#include <QSignalSpy>

#include <random>

#include "MnsListTestSupport.h"
#include "mns/MnsConvert.h"
#include "mns/MnsMerge.h"

namespace mnstest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

// Builds small lists from tables of entries, drives the list model as the window does and checks
// rows, flags, ids and files afterwards. The tree is kept as flat rows: a folder's contents follow
// it directly and name it by id, so a move, delete or tab change has to keep row order, levels and
// visibility in step, which treeProblems checks. Saves are posted, so tests flush before they read
// the file or depend on it. The last tests turn merged macros into one timed event list and edit
// merge steps.
TEST_F(MnsListTest, RolesAreNumberedFromZeroAndReadTheRecord) {
    build({{"Farm"}, {"Chain", -1, false, true, {"Farm"}}, {"Box", -1, true}});
    const QHash<int, QByteArray> roles = model_->roleNames();
    ASSERT_EQ(roles.size(), 24);
    const char* expected[] = {"isNew",
                              "creationTime",
                              "name",
                              "shortcut",
                              "loopType",
                              "loopNumber",
                              "loopTime",
                              "loopInterval",
                              "acceleration",
                              "stopOnHome",
                              "isPlayOnStart",
                              "isDoNotShowOnFinish",
                              "isRestartPlayer",
                              "restartPlayerAfterMinutes",
                              "isMergeMacro",
                              "isDependentMacro",
                              "isFolder",
                              "id",
                              "parentFolder",
                              "folderOpen",
                              "nestingLevel",
                              "isVisible",
                              "anyChild",
                              "oddColor"};
    for (int i = 0; i < 24; ++i) EXPECT_EQ(roles.value(i), expected[i]) << i;

    auto value = [this](const char* name, int role) { return model_->data(model_->index(row(name)), role); };
    model_->rows()[0]->creationTime = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(value("Farm", 1).toString(), "5 March 2024, 02:07:09 pm");
    EXPECT_EQ(value("Farm", 15).typeId(), QMetaType::Bool) << "a name a merged macro runs";
    EXPECT_TRUE(value("Farm", 15).toBool());
    EXPECT_EQ(value("Chain", 15).typeId(), QMetaType::Int);
    EXPECT_EQ(value("Chain", 15).toInt(), 0);
    EXPECT_TRUE(value("Chain", 14).toBool());
    EXPECT_FALSE(value("Farm", 14).toBool());
    EXPECT_TRUE(value("Box", 16).toBool());
    EXPECT_FALSE(model_->data(model_->index(0), 24).isValid());
    EXPECT_FALSE(model_->data(model_->index(7), 2).isValid());

    // setData writes and reports one role; the computed ones are left.
    QSignalSpy changed(model_.get(), &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(model_->setData(model_->index(0), "Ctrl + B", 3));
    EXPECT_EQ(at("Farm").shortcut, "Ctrl + B");
    EXPECT_TRUE(model_->setData(model_->index(0), false, 14));
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed[0][2].value<QList<int>>(), QList<int>{3});
}

TEST_F(MnsListTest, NewEntriesTakeOneMoreThanTheLargestId) {
    // An id of -1 asks for a new one. addRow writes it into the shared record, which is why it can
    // be returned from there.
    auto add = [this](const char* name, int parent = -1, bool folder = false) {
        auto item = std::make_shared<MnsMacroInfo>();
        item->name = name;
        item->id = -1;
        item->parentFolder = parent;
        item->isFolder = folder;
        model_->addRow(item, -1);
        return item->id;
    };
    QSignalSpy present(model_.get(), &MnsMacroViewModel::isAnyMacroPresentChanged);
    EXPECT_EQ(add("F", -1, true), 0);
    // A folder alone does not count as a macro.
    EXPECT_FALSE(model_->isAnyMacroPresent());
    EXPECT_EQ(add("a", 0), 1);
    EXPECT_TRUE(at("F").anyChild);
    EXPECT_TRUE(model_->isAnyMacroPresent());
    model_->rows()[1]->id = 7;  // a gap, as a loaded file may have
    // The index maps ids to rows, so an id changed directly in a record has to be followed by a
    // rebuild, or lookups still go by the old id.
    model_->rebuildIndex();
    // The largest id is 7, so the next is 8, although only two rows exist. Neither the row count
    // nor the gap is used.
    EXPECT_EQ(add("b"), 8);
    // The value changed once but the signal came twice, so a receiver has to read the value and
    // not take a signal for a change.
    EXPECT_EQ(present.size(), 2);
}

TEST_F(MnsListTest, RecentRanksMoveAsMacrosArePlayed) {
    std::vector<Entry> entries;
    std::vector<std::string> storage;
    // All names are made before a pointer to one is taken: a later push_back could move the
    // strings and leave earlier c_str() pointers dangling.
    for (int i = 1; i <= 51; ++i) storage.push_back("M" + std::to_string(i));
    for (int i = 0; i < 51; ++i)
        entries.push_back({storage[static_cast<size_t>(i)].c_str(), -1, false, true, {}, i < 50 ? i + 1 : -1});
    build(entries);
    auto orders = [this](std::initializer_list<const char*> which) {
        std::vector<int> out;
        for (const char* n : which) out.push_back(at(n).order);
        return out;
    };
    model_->updateRecentOrder("m3");  // ranked 3: 1 and 2 move down, the rest stay
    EXPECT_EQ(orders({"M1", "M2", "M3", "M4", "M50", "M51"}), (std::vector<int>{2, 3, 1, 4, 50, -1}));
    // The newcomer gets rank 1 and pushes the rest down: M3 goes from 1 to 2, M1 from 2 to 3, M49
    // from 49 to 50, and M50 falls out with -1.
    model_->updateRecentOrder("M51");  // not ranked while 50 are: the 50th loses its rank
    EXPECT_EQ(orders({"M3", "M1", "M2", "M4", "M49", "M50", "M51"}), (std::vector<int>{2, 3, 4, 5, 50, -1, 1}));
    // An unknown name changes no rank, so M51 stays first.
    model_->updateRecentOrder("no such macro");
    EXPECT_EQ(at("M51").order, 1);
}

TEST_F(MnsListTest, TheRecentTabShowsRankedMacrosFlatAndAllRestoresTheTree) {
    build({{"F", -1, true, false},
           {"in F", 0, false, true, {}, 2},
           {"G", -1, true, true},
           {"in G", 2},
           {"top", -1, false, true, {}, 1}});
    QSignalSpy tab(model_.get(), &MnsMacroViewModel::pTabIndexChanged);
    QSignalSpy search(model_.get(), &MnsMacroViewModel::isSearchModeChanged);
    model_->switchTab(0);
    EXPECT_EQ(tab.size(), 0) << "the current tab: nothing at all";

    const Names tree = names();
    model_->switchTab(1);
    EXPECT_TRUE(model_->isSearchMode());
    EXPECT_EQ(names(), (Names{"F", "G", "in G", "top", "in F"})) << "unranked first, then by rank";
    // Only ranked macros show, by rank and not by folder: "in F" is visible here although its
    // folder F is closed.
    EXPECT_EQ(visibleNames(), (Names{"top", "in F"}));
    EXPECT_TRUE(model_->isAnyRecentMacroPresent());

    // Tab 2 ends the search mode but keeps the order of the Recent tab, so the tree order must
    // still be remembered for the later return to tab 0.
    model_->switchTab(2);
    EXPECT_FALSE(model_->isSearchMode());
    EXPECT_EQ(names(), (Names{"F", "G", "in G", "top", "in F"})) << "History leaves the rows";
    model_->switchTab(0);
    EXPECT_EQ(names(), tree);
    EXPECT_EQ(visibleNames(), (Names{"F", "G", "in G", "top"}));
    EXPECT_EQ(treeProblems(true), "");

    fresh();
    build({{"F", -1, true}, {"a", 0}});
    model_->switchTab(0, true);
    // Sets the tab without going through switchTab, so no order is saved and the switch to tab 0
    // has nothing to restore.
    model_->setPTabIndex(2);
    model_->switchTab(0);
    EXPECT_EQ(model_->pTabIndex(), 0) << "no saved order: only the tab changes";
    model_->switchTab(1);
    EXPECT_FALSE(model_->isAnyRecentMacroPresent());
    EXPECT_THAT(visibleNames(), IsEmpty());
}

TEST_F(MnsListTest, SearchShowsMatchesAndLeavingReadsTheStoredFlags) {
    build({{"Macro 1"}, {"Tools", -1, true, false}, {"my macro", 1}, {"other", 1}, {"Empty folder mac", -1, true}});
    // False closes the folder. Leaving a search takes the open flags from the file, so the file
    // must have Tools as closed before the search opens it.
    model_->collapseFolder(row("Tools"), false);
    flushPosted();  // the file holds the tree as it is now
    EXPECT_TRUE(model_->searchString("mAc"));
    // Case is ignored and folders are matched by their own name too. Tools does not match, so its
    // row stays hidden although the macro inside it shows.
    EXPECT_EQ(visibleNames(), (Names{"Macro 1", "my macro", "Empty folder mac"}));
    EXPECT_TRUE(at("Tools").isOpen) << "opened for its match";
    EXPECT_FALSE(model_->searchString("zzz"));
    EXPECT_THAT(visibleNames(), IsEmpty());
    // A save during the search keeps the file's flags.
    mnsSaveToMacroMetaData(nullptr);
    flushPosted();
    EXPECT_TRUE(model_->searchString(""));
    EXPECT_FALSE(model_->isSearchMode());
    EXPECT_EQ(visibleNames(), (Names{"Macro 1", "Tools", "Empty folder mac"}));
    // If the save during the search had written Tools as open, it would be open here.
    EXPECT_FALSE(at("Tools").isOpen);
    EXPECT_EQ(treeProblems(true), "");
}

// The tree of the drop cases: rows in order, with their levels.
//   0 A            (macro)
//   1 F1           (folder, open)     level 0
//   2   F2         (folder, open)     level 1
//   3     x        (macro)            level 2
//   4   y          (macro)            level 1
//   5 Closed       (folder, closed): 6 h1, 7 h2, 8 h3 hidden
//   9 B            (macro)
//  10 Holder       (folder, open) holding 11 Inner (folder, open) holding 12 i
//  13 Empty        (folder, open, no entries)
//  14 L1           (folder, open) holding 15 L2 (folder) holding 16 L3 (folder, level 2) holding 17 z
// Ids are the rows.
const std::vector<Entry> kTree = {{"A"},
                                  {"F1", -1, true},
                                  {"F2", 1, true},
                                  {"x", 2},
                                  {"y", 1},
                                  {"Closed", -1, true, false},
                                  {"h1", 5},
                                  {"h2", 5},
                                  {"h3", 5},
                                  {"B"},
                                  {"Holder", -1, true},
                                  {"Inner", 10, true},
                                  {"i", 11},
                                  {"Empty", -1, true},
                                  {"L1", -1, true},
                                  {"L2", 14, true},
                                  {"L3", 15, true},
                                  {"z", 16}};

// The window's drag: press (a folder collapses), the live moves row by row
// over visible rows, release.
bool drag(MnsMacroViewModel& m, int src, int steps) {
    const MnsMacroInfo& entry = *m.rows()[static_cast<size_t>(src)];
    // Taken once at the start, because the moves change the row of the entry but not its id.
    const int id = entry.id;
    // Has to be read before the collapse below, which clears the open flag. A folder without
    // entries counts as not open, so it is not opened again at the end.
    const bool wasOpen = entry.isFolder && entry.isOpen && entry.anyChild;
    if (entry.isFolder) m.collapseFolder(src, false);
    int cur = src;
    bool moved = false;
    for (int s = 0; s < std::abs(steps); ++s) {
        int next = cur;
        const int count = m.rowCount();
        if (steps < 0) {
            do --next;
            while (next >= 0 && !m.rows()[static_cast<size_t>(next)]->isVisible);
            // Past the first or last visible row the drag just ends, so a count of steps that is
            // too large does no harm.
            if (next < 0) break;
        } else {
            do ++next;
            while (next < count && !m.rows()[static_cast<size_t>(next)]->isVisible);
            if (next >= count) break;
        }
        m.moveRow(cur, next);
        // The entry may land further on than the row it was moved to: y moved from row 4 onto the
        // closed folder in row 5 ends in row 8, behind the hidden rows.
        cur = m.idIndex().at(id).row;
        moved = true;
    }
    // The release gets the row of the press as well as the current one, since a refused drop has
    // to put the entry back.
    return m.dragComplete(src, cur, wasOpen, moved);
}

TEST_F(MnsListTest, DropsFollowTheRowAboveAndFoldersNestAtMostTwoDeep) {
    struct Case {
        const char* what;
        const char* entry;
        // Visible rows to pass, negative for up. Hidden rows are not counted, and a dragged folder
        // is closed first, so its own contents do not count either.
        int steps;
        bool accepted;
        int parent;  // id of the folder after the release; -1 top level
        int level;
        bool visible;
    };
    // Two of them traced. A passes F1, F2, x, y and Closed in 5 steps, lands right below Closed
    // and so belongs to it, out of sight. Holder passes B, Closed, y and x in 4 steps upwards and
    // lands below F2, a folder of level 1; Holder would be at level 2 and its folder Inner at
    // level 3, one too deep for a folder.
    const Case cases[] = {
        {"a macro just below a closed folder goes in, hidden", "A", 5, true, 5, 1, false},
        {"a macro onto row 0 is top level", "y", -4, true, -1, 0, true},
        {"a macro into a level-2 folder sits at level 3", "B", 7, true, 16, 3, true},
        {"a folder holding a folder, into a level-1 folder: refused", "Holder", -4, false, -1, 0, true},
        {"an empty folder into a level-1 folder: level 2", "Empty", -7, true, 2, 2, true},
        {"the first entry of an empty folder closes it", "B", 4, true, 13, 1, false},
        {"a two-deep folder below a top-level macro", "L1", -4, true, -1, 0, true},
        {"the two-deep folder after a macro of a folder: refused", "L1", -1, false, -1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        build(kTree);
        const Names tree = names();
        EXPECT_EQ(drag(*model_, row(c.entry), c.steps), c.accepted);
        const MnsMacroInfo& e = at(c.entry);
        EXPECT_EQ(e.parentFolder, c.parent);
        EXPECT_EQ(e.nestingLevel, c.level);
        EXPECT_EQ(e.isVisible, c.visible);
        // Only a refused drop has to restore the order; an accepted one is judged by parent, level
        // and visibility.
        if (!c.accepted) {
            EXPECT_EQ(names(), tree);
        }
        EXPECT_EQ(treeProblems(true), "");
        // Lets this case's posted save run now, before the next case starts with a fresh list.
        flushPosted();
    }
}

TEST_F(MnsListTest, ARefusedFolderDropPutsTheFolderBackAndSavesOnlyWhenReopened) {
    build(kTree);
    const Names tree = names();
    // Inner inside Holder is what makes this drop too deep. The empty folder of the cases above is
    // accepted in the same place.
    EXPECT_FALSE(drag(*model_, row("Holder"), -4));
    EXPECT_EQ(names(), tree);
    EXPECT_TRUE(at("Holder").isOpen) << "open at the press: opened again";
    EXPECT_EQ(treeProblems(true), "");
    // Released where it was pressed: opened again, true.
    model_->collapseFolder(row("F1"), false);
    EXPECT_TRUE(model_->dragComplete(row("F1"), row("F1"), true, false));
    EXPECT_TRUE(at("F1").isOpen);
    EXPECT_EQ(treeProblems(true), "");
}

TEST_F(MnsListTest, HiddenRowsAreCountedAndPassedOver) {
    build(kTree);
    EXPECT_EQ(model_->collpasedRows(row("A")), 0);
    EXPECT_EQ(model_->collpasedRows(row("Closed")), 3);
    model_->collapseFolder(row("F1"), false);
    // The count goes through all levels: x lies in F2 and not directly in F1, but is hidden with
    // it.
    EXPECT_EQ(model_->collpasedRows(row("F1")), 3) << "F2, x and y";
    // Down over the closed folder: after its three hidden rows.
    fresh();
    build(kTree);
    model_->moveRow(row("y"), row("Closed"));
    // Closed and its three entries each move up one row, to rows 4 to 7, which leaves row 8 for y.
    EXPECT_EQ(row("y"), 8);
    EXPECT_EQ(names()[7], "h3");
}

TEST_F(MnsListTest, DeletingAFolderTakesItsContentsAndFlattensTheMergedMacrosThatRanThem) {
    build({{"Tools", -1, true},
           {"a", 0},
           {"Sub", 0, true},
           {"b", 2},
           {"Chain", -1, false, true, {"b", "keep"}},
           {"keep"}});
    for (const char* name : {"a", "b", "keep"}) {
        auto macro = std::make_unique<MnsMacro>();
        macro->events.push_back(std::make_unique<MnsKeyEvent>(0, 46, 1));
        macro->events.push_back(std::make_unique<MnsKeyEvent>(1000, 46, 2));
        mnsSaveMacroToFile(macro, name);
    }
    // The startup macro lies two folders deep in Tools, so deleting the outer folder has to clear
    // this setting too.
    confSetString("tvx.startup_macro", "b");
    confCommit();
    QSignalSpy present(model_.get(), &MnsMacroViewModel::isAnyMacroPresentChanged);
    model_->deleteMacro("tools");
    EXPECT_EQ(names(), (Names{"Chain", "keep"}));
    EXPECT_FALSE(std::filesystem::exists(eventFile("a")));
    EXPECT_FALSE(std::filesystem::exists(eventFile("b")));
    EXPECT_EQ(confGetString("tvx.startup_macro"), "");
    EXPECT_TRUE(at("Chain").mergeConfigurations.empty()) << "now a plain macro";
    // Chain ran b, whose file is deleted with the folder, so b's events have to be read into
    // Chain's own file before that happens. b takes 0 to 1000 and keep follows from 1000 to 2000.
    const MnsEventList flat = mnsLoadMacroEvents("Chain");
    ASSERT_EQ(flat.size(), 4u);
    EXPECT_EQ(flat[3]->timestamp, 2000);
    EXPECT_EQ(present.size(), 2) << "false, then true";
    EXPECT_EQ(treeProblems(true), "");
    flushPosted();
    EXPECT_THAT(metaDataText(), testing::Not(testing::HasSubstr("\"Tools\"")));

    // The last entry of a folder: the folder has no child any more.
    fresh();
    build({{"F", -1, true}, {"only", 0}});
    model_->deleteMacro("only");
    EXPECT_FALSE(at("F").anyChild);
    EXPECT_EQ(treeProblems(true), "");
}

TEST_F(MnsListTest, MergedMacrosMayNotRunWhatRunsThem) {
    build({{"C", -1, false, true, {"B"}}, {"A"}, {"B", -1, false, true, {"a"}}, {"D"}, {"Folder", -1, true}});
    // B runs A and C runs B, so either of them in A would close a circle. A itself and the folder
    // are not offered, which leaves D. The step says "a", so names are matched without regard to
    // case.
    EXPECT_EQ(model_->allowedMergeConfigrations(row("A")), (QStringList{"D"}));
    // Row -1 means a macro that is not in the list yet. Nothing can run it, so every macro is
    // offered.
    EXPECT_EQ(model_->allowedMergeConfigrations(-1), (QStringList{"C", "A", "B", "D"}));
    EXPECT_EQ(model_->allowedMergeConfigrations(row("D")), (QStringList{"C", "A", "B"}));
    // A cycle from a file does not hang the search.
    fresh();
    build({{"P", -1, false, true, {"Q"}}, {"Q", -1, false, true, {"P"}}, {"R"}});
    // P and Q run each other but not R, so both remain allowed; the walk through them only has to
    // end.
    EXPECT_EQ(model_->allowedMergeConfigrations(row("R")), (QStringList{"P", "Q"}));
}

// A seeded run of what the window does, checked after every step.
TEST_F(MnsListTest, ARandomRunOfTheWindowsOperationsKeepsTheTree) {
    // The fixed seed makes a failing step repeatable. The numbers are taken with % and not from a
    // distribution, whose results may differ between standard libraries.
    std::mt19937 random(69);
    build(kTree);
    int made = 0;
    for (int step = 0; step < 600; ++step) {
        const int count = model_->rowCount();
        // Drag and collapse choose from the visible rows only, as a user can press no others.
        std::vector<int> visible;
        for (int i = 0; i < count; ++i)
            if (model_->rows()[static_cast<size_t>(i)]->isVisible) visible.push_back(i);
        const int op = static_cast<int>(random() % 10);
        std::string what;
        // With fewer than four rows an entry is added whatever was drawn, so the list does not run
        // empty and the branches below find rows.
        if (op <= 1 || count < 4) {
            auto item = std::make_shared<MnsMacroInfo>();
            // The running number keeps names distinct, which matters because macros are deleted
            // and ranked by name.
            item->name = QString("new %1").arg(++made);
            item->id = -1;
            item->isFolder = random() % 3 == 0;
            item->isOpen = true;
            // Some new macros run an existing one. Nothing can run the new macro yet, so no circle
            // arises, and later deletes meet merged macros that need flattening.
            if (!item->isFolder && count > 0 && random() % 2) {
                const MnsMacroInfo& other = *model_->rows()[random() % static_cast<size_t>(count)];
                if (!other.isFolder)
                    item->mergeConfigurations.push_back(
                        std::make_shared<MnsMergeConfigration>(QStringList{other.name}, 1, 0, 0, 1.0));
            }
            what = "add " + item->name.toStdString();
            model_->addRow(item, -1);
            mnsSaveToMacroMetaData(nullptr);  // as the recording and the new folder do
        } else if (op == 2) {
            const std::string name = model_->rows()[random() % static_cast<size_t>(count)]->name.toStdString();
            what = "delete " + name;
            model_->deleteMacro(name);
        } else if (op <= 6 && !visible.empty()) {
            const int src = visible[random() % visible.size()];
            // From -5 to 5. A 0 is a press and release in place, which takes dragComplete through
            // its case without a move.
            const int steps = static_cast<int>(random() % 11) - 5;
            what = "drag " + model_->rows()[static_cast<size_t>(src)]->name.toStdString() + " " + std::to_string(steps);
            drag(*model_, src, steps);
        } else if (op == 7 && !visible.empty()) {
            const int at = visible[random() % visible.size()];
            // Nothing was changed for a macro's row, so the step ends without the check.
            if (!model_->rows()[static_cast<size_t>(at)]->isFolder) continue;
            what = "collapse " + std::to_string(at);
            model_->collapseFolder(at, random() % 2);
        } else if (op == 8) {
            what = "search";
            // Leaving the search reads the flags from the file, so a save still waiting from an
            // earlier step has to be written first.
            flushPosted();
            model_->switchTab(0);
            model_->searchString(random() % 2 ? "new" : "1");
            // During a search the matches decide what is visible and not the open folders, so the
            // check is asked with false here and with true once the search is left.
            EXPECT_EQ(treeProblems(false), "") << step << " " << what;
            model_->searchString("");
        } else {
            // Steps meant for a drag or a collapse also end up here when no row is visible.
            what = "recent";
            flushPosted();
            if (count > 0) model_->updateRecentOrder(model_->rows()[random() % static_cast<size_t>(count)]->name);
            model_->switchTab(1);
            model_->switchTab(0);
        }
        flushPosted();
        // Stops at the first broken step, as the steps after it would only report the same damage
        // again.
        ASSERT_EQ(treeProblems(true), "") << "step " << step << ": " << what;
    }
}

TEST_F(MnsListTest, FlatteningAMergedMacroTimesEachPart) {
    auto events = [](std::initializer_list<int64_t> times) {
        auto macro = std::make_unique<MnsMacro>();
        for (int64_t t : times) macro->events.push_back(std::make_unique<MnsKeyEvent>(t, 46, 1));
        return macro;
    };
    mnsSaveMacroToFile(events({0, 1000, 2000}), "A");
    mnsSaveMacroToFile(events({0, 2000}), "B");
    // The leaf step: halved and offset.
    MnsEventList list;
    int64_t offset = 500;
    // Times are divided by the speed and then shifted: 2000 / 2 + 500 = 1500. The offset is moved
    // to the last event, where a next part would begin.
    ASSERT_TRUE(mnsAppendMacroEvents("A", offset, 2.0, list));
    std::vector<int64_t> times;
    for (const auto& e : list) times.push_back(e->timestamp);
    EXPECT_EQ(times, (std::vector<int64_t>{500, 1000, 1500}));
    EXPECT_EQ(offset, 1500);
    offset = 7;
    ASSERT_TRUE(mnsAppendMacroEvents("A", offset, std::nan(""), list));  // no speed factor: 1.0
    EXPECT_EQ(list.back()->timestamp, 2007);

    struct Case {
        MnsMergeConfigration step;
        std::vector<int64_t> times;
        int64_t offset;
    };
    // The second case traced: at double speed A takes 0 to 1000 and B 1000 to 2000, then 3 s pass
    // and the second run takes 5000 to 7000. The interval also follows the last run, so the offset
    // ends at 7000 + 3000 + 5000 = 15000; the pauses are not divided by the speed. With no runs at
    // all only the delay after the step remains, 1000.
    Case cases[] = {
        // [A, B] twice, 1 s between runs, 3 s after: A 0..2000, B 2000..4000, A 5000.., B ..9000.
        {{{"A", "B"}, 2, 1, 3, 1.0}, {0, 1000, 2000, 2000, 4000, 5000, 6000, 7000, 7000, 9000}, 13000},
        {{{"A", "B"}, 2, 3, 5, 2.0}, {0, 500, 1000, 1000, 2000, 5000, 5500, 6000, 6000, 7000}, 15000},
        {{{"A", "missing"}, 1, 0, 0, 1.0}, {0, 1000, 2000}, 2000},
        {{{"A"}, 0, 1, 1, 1.0}, {}, 1000},
    };
    for (Case& c : cases) {
        fresh();
        build({{"A"}, {"B"}, {"M"}});
        auto step =
            std::make_shared<MnsMergeConfigration>(c.step.macrosToRun->stringList(), c.step.loopIterations,
                                                   c.step.loopInterval, c.step.delayNextScript, c.step.acceleration);
        model_->rows()[2]->mergeConfigurations = {step};
        MnsEventList out;
        int64_t at = 0;
        // True even with a part that is missing: it adds no events and no time, and the rest is
        // kept.
        ASSERT_TRUE(model_->appendUnifiedEvents("M", at, 1.0, out));
        std::vector<int64_t> got;
        for (const auto& e : out) got.push_back(e->timestamp);
        EXPECT_EQ(got, c.times);
        EXPECT_EQ(at, c.offset);
    }
    // Unify: the merged macro's settings without steps.
    fresh();
    build({{"A"}, {"B"}, {"M", -1, false, true, {"A", "B"}}});
    model_->rows()[2]->acceleration = 2.5;
    // Found without regard to case, but the result carries the stored spelling "M". The five
    // events are three from A and two from B.
    std::unique_ptr<MnsMacro> unified = mnsUnifyMacro("m");
    ASSERT_TRUE(unified);
    EXPECT_EQ(unified->settings->name, "M");
    EXPECT_EQ(unified->settings->acceleration, 2.5);
    EXPECT_TRUE(unified->settings->mergeConfigurations.empty());
    EXPECT_EQ(unified->events.size(), 5u);
}

TEST_F(MnsListTest, FlatteningRefusesCyclesAndSizesPastTheLimits) {
    auto macro = std::make_unique<MnsMacro>();
    for (int i = 0; i < 10; ++i) macro->events.push_back(std::make_unique<MnsKeyEvent>(i, 46, 1));
    mnsSaveMacroToFile(macro, "Ten");
    build({{"P", -1, false, true, {"Q"}},
           {"Q", -1, false, true, {"p"}},
           {"Big", -1, false, true, {"Ten"}},
           {"Ten"},
           {"Spin", -1, false, true, {"nothing"}}});
    // Q names its step "p", so the circle is only found if names are compared without regard to
    // case.
    EXPECT_EQ(mnsUnifyMacro("P"), nullptr);
    EXPECT_THAT(problems(log_), testing::Contains(testing::HasSubstr("runs itself (P > Q)")));
    // Ten events in 1000 runs make 10,000, twice the limit of 5000 set next.
    model_->rows()[2]->mergeConfigurations[0]->loopIterations = 1000;
    mnsSetFlattenLimits(5000, 0);
    EXPECT_EQ(mnsUnifyMacro("Big"), nullptr) << "10,000 events";
    // There is no macro called "nothing", so the event count stays at 0 however often it runs. A
    // limit on events alone would not end these two billion runs.
    model_->rows()[4]->mergeConfigurations[0]->loopIterations = 2'000'000'000;
    mnsSetFlattenLimits(0, 0);
    EXPECT_EQ(mnsUnifyMacro("Spin"), nullptr) << "runs of an empty part are bounded too";
    // Nesting past the depth limit.
    fresh();
    std::vector<std::string> names;
    // For a limit of d the names go from N0 to N(d+1), each running the next one. Starting at N0
    // there are d + 2 macros in the chain, which is refused; starting at N2 there are d, which is
    // accepted.
    for (int i = 0; i <= MNS_PREVIOUS_MAX_DEPTH + 1; ++i) names.push_back("N" + std::to_string(i));
    std::vector<Entry> chain;
    for (size_t i = 0; i < names.size(); ++i)
        chain.push_back({names[i].c_str(), -1, false, true,
                         i + 1 < names.size() ? std::vector<QString>{QString::fromStdString(names[i + 1])}
                                              : std::vector<QString>{}});
    build(chain);
    EXPECT_EQ(mnsUnifyMacro("N0"), nullptr);
    EXPECT_NE(mnsUnifyMacro("N2"), nullptr);
}

TEST_F(MnsListTest, MergeStepsAreGroupedSplitAndMoved) {
    MnsMergeConfigrationListModel list;
    // Stays attached for the whole test, so it follows each change below as it is signalled. Its
    // findings are logged and do not fail the test by themselves.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Warning);
    QSignalSpy count(&list, &MnsMergeConfigrationListModel::countChanged);
    list.addMergeConfigration("A");
    list.addMergeConfigration("B");
    list.addMergeConfigration("C");
    // Role 1 is the number of runs and role 4 the speed. Both are set away from their defaults so
    // that the binding below can be seen to reset them.
    list.setData(list.index(0), 3, 1);
    list.setData(list.index(0), 2.0, 4);
    QStringListModel names(QStringList{"B", "C"});
    EXPECT_TRUE(list.setData(list.index(1), QVariant::fromValue(&names), 0));
    auto namesOf = [&list](int r) { return list.data(list.index(r), 0).value<QStringListModel*>()->stringList(); };
    EXPECT_EQ(namesOf(1), (QStringList{"B", "C"}));
    // Joins the step with the one above it: A in row 0 takes over B and C from row 1, and the
    // third step moves up to row 1.
    list.bindMergeConfigrations(1);
    EXPECT_EQ(list.pCount(), 2);
    EXPECT_EQ(namesOf(0), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(list.data(list.index(0), 1).toInt(), 1) << "the defaults";
    EXPECT_EQ(list.data(list.index(0), 4).toDouble(), 1.0);
    list.removeMergeConfigration(1);
    // Splits the step into one step for each name, in the same order, so the single row becomes A,
    // B and C.
    list.unbindMergeConfigrations(0);
    ASSERT_EQ(list.pCount(), 3);
    EXPECT_EQ(namesOf(0), QStringList{"A"});
    EXPECT_EQ(namesOf(2), QStringList{"C"});
    // B and C change places, giving A, C, B. The next move, onto its own row, must leave that as
    // it is.
    list.moveMergeConfigration(1, 2);
    EXPECT_EQ(namesOf(1), QStringList{"C"});
    list.moveMergeConfigration(1, 1);
    EXPECT_EQ(namesOf(1), QStringList{"C"});
    // The signal carries the new count, 3 after the split; the moves do not change it.
    EXPECT_EQ(count.last()[0].toInt(), 3);
    EXPECT_FALSE(list.data(list.index(5), 1).isValid());
    EXPECT_EQ(list.flags(QModelIndex()), Qt::NoItemFlags);
    // Exactly this one flag: the row is reported as neither enabled nor selectable.
    EXPECT_EQ(list.flags(list.index(0)), Qt::ItemIsEditable);
}

}  // namespace
}  // namespace mnstest
